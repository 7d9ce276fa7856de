/*
 * Turns a leveler's progress into a record and back. Writing skips the lists of costs, stats and
 * quests for a leveler that has not yet been active. Loading initializes first, restores the flags
 * and timers, then matches the saved lists to the existing objects by id, and finally registers
 * takeUpPlay to run when loading is over.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "framework/gamesystems/SavedLists.h"
#include "framework/utilities/PersistManager.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using namespace Utilities;

namespace {

bool needsPersist(const Stat& stat) {
    return stat.NeedsPersist;
}

// A stat that has been spent down to 0 but has a cumulative 40 is still saved; one that has
// counted nothing is left out.
bool hasCounted(const Stat& stat) {
    return stat.NeedsPersist && (stat.Value() != 0 || stat.CulmulativeValue() != 0);
}

} // namespace

std::unique_ptr<PersistableData> LevelerBase::GetPersistableData() {
    auto record = NewRecord<LevelerBasePersistableData>();
    writeRecord(*record);
    return record;
}

void LevelerBase::writeRecord(LevelerBasePersistableData& record) {
    record.CurrentLevel = CurrentLevel;
    record.IsActive = IsActive;
    record.HasBeenActive = HasBeenActive;
    record.InactiveStatusDescription = InactiveStatusDescription;
    record.TimerInfo = TimerInfo.AsSavedList();
    if (HasBeenActive) {
        record.LevelUpCosts = RecordsOf<StatPersistableData>(CostsGlobal(), needsPersist);
        record.Stats = RecordsOf<StatPersistableData>(StatsGlobal(), needsPersist);
        record.GameStats = RecordsOf<StatPersistableData>(GameStats, hasCounted);
        record.GameQuests = RecordsOf<QuestPersistableData>(GameQuests, std::mem_fn(&Quest::NeedsToBePersisted));
    }
    // Stands outside the HasBeenActive test, so an amount already paid toward the premium cost is
    // kept even for a leveler that was not activated.
    if (Stat* premium = CostInfo.PremiumCost.Get(); premium && premium->NeedsPersist && premium->Value() > 0)
        record.PremiumCost = RecordOf<StatPersistableData>(*premium);
}

void LevelerBase::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    Initialize();
    const auto record = RecordFrom<LevelerBasePersistableData>(data, json);
    if (!record)
        return;

    Id = record->Id;
    CurrentLevel = std::max(0, record->CurrentLevel); // not held to MaxLevels, which owners raise after the load
    // A record can switch the leveler on but not off: one set up as active stays so with a saved
    // 0, and then also counts as unlocked and as having been active. The order matters, since the
    // next two lines read the merged IsActive.
    IsActive = IsActive || record->IsActive == 1;
    HasBeenActive = IsActive || record->HasBeenActive == 1;
    IsUnlocked = IsActive || IsUnlocked;
    InactiveStatusDescription = record->InactiveStatusDescription;

    TimerInfo.LoadFromPersistedData(FirstOf(record->TimerInfo), {});
    // Neither flag is taken from the record; both follow from whether the restored timer has
    // started, so they must come after the timers.
    IsLevelingUp = HasStarted(TimerInfo.LevelupOrUnlockTimer);
    IsBoosting = HasStarted(TimerInfo.BoostTimer);

    if (record->LevelUpCosts)
        LoadById(record->LevelUpCosts, CostsGlobal());
    if (CostInfo.PremiumCost)
        CostInfo.PremiumCost->Load(record->PremiumCost);
    if (record->Stats)
        LoadById(record->Stats, StatsGlobal());
    LoadById(record->GameStats, GameStats);
    LoadById(record->GameQuests, questsInPlay());

    // Unlock requirements look at other levelers and quests, whose own records may not have been
    // read at this point.
    PersistManager::Instance()->AddToBothLoadLists(*this, &LevelerBase::takeUpPlay);
}

} // namespace Ravelnor::GameSystems
