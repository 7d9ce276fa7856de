/*
 * Writes a party's members to a record and rebuilds the party from one. Members are saved in
 * joining order and added back in it, so that order survives. Units are saved by id, so
 * GlobalLevelersForPersist must be filled before a load, or nobody is found.
 */
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"

namespace Ravelnor::CurrentGame {

void PartyMemberPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("1", LevelerId)("2", BattleSlot);
}

void PartyPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("1", PartyMembersPersistableData);
}

std::unique_ptr<PersistableData> Party::GetPersistableData() {
    auto record = std::make_unique<PartyPersistableData>();
    record->Key = PersistKey;
    for (const Ref<PartyMember>& member : partyMembers) {
        PartyMemberPersistableData& saved = record->PartyMembersPersistableData.emplace_back();
        saved.LevelerId = member->Leveler->Id;
        // The home slot, not the live one, so a step up during battle is not saved.
        saved.BattleSlot = member->BattleSlot;
    }
    return record;
}

void Party::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    Initialize();
    const auto record = RecordFrom<PartyPersistableData>(data, json);
    if (!record || record->PartyMembersPersistableData.empty())
        return;

    RemoveAll(false, false, true); // a cloud record arrives in a running game
    for (const PartyMemberPersistableData& saved : record->PartyMembersPersistableData) {
        Leveler* leveler = FindById(GlobalLevelersForPersist, saved.LevelerId);
        // Skips unknown ids and slots that are not the heroes', such as 800. If two members are
        // saved on one slot, Add displaces the earlier.
        if (leveler && BattleSlot::IsHeroSlot(saved.BattleSlot))
            Add(*leveler, saved.BattleSlot, true, true);
    }
}

} // namespace Ravelnor::CurrentGame
