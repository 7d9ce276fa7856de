/*
 * Saves a leveler with its prestige levelers and unlockables as one record, and applies such a
 * record again. Loading initializes first, so the lists are filled before saved entries are
 * applied to them.
 */
#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::GameSystems {

using namespace Utilities;

std::unique_ptr<PersistableData> Leveler::GetPersistableData() {
    auto record = NewRecord<LevelerPersistableData>();
    writeRecord(*record);
    record->PrestigeLevelers =
        RecordsOf<LevelerPersistableData>(PrestigeLevelers, [](const Leveler& each) { return each.NeedsPersist; });
    // Locked and temporary unlockables are left out, so an entry in the record stands for one that
    // was owned.
    record->Unlockables = RecordsOf<UnlockablePersistableData>(
        Unlockables, [](const Unlockable& each) { return each.NeedsPersist && each.Unlocked && !each.IsTemporary(); });
    return record;
}

void Leveler::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    Initialize();
    // The JSON is parsed only when no record is passed. `parsed` owns what `given` then points at,
    // so it must live until the end of the method.
    const auto parsed = data ? nullptr : RecordFrom<LevelerPersistableData>(nullptr, json);
    const PersistableData* given = data ? data : parsed.get();
    if (!given)
        return;
    LevelerBase::LoadFromPersistedData(given, {});

    // As an unlockable's own leveler it is saved with the base record alone.
    if (const auto* record = dynamic_cast<const LevelerPersistableData*>(given)) {
        LoadById(record->PrestigeLevelers, PrestigeLevelers);
        LoadById(record->Unlockables, GetUnlockables());
        // Initialize chose a look before the saved unlocks were applied, so the choice is made
        // again here.
        if (record->Unlockables && !Unlockables.empty())
            adoptLook(GetUnlockableForDisplay());
    }
    // Comes last, so that unlockables the record has already unlocked are no longer waiting.
    unlockAutoUnlockables(true);
}

} // namespace Ravelnor::GameSystems
