/*
 * Saves and restores where the player is, the raid and challenge dungeon in play, the worlds'
 * levelers and the heroes. GetPersistableData copies the manager's state into a record, and
 * LoadFromPersistedData copies it back once Init has built the worlds it refers to. Loading then
 * brings the state up to the present: first the raid base levels, then the challenge dungeon, then
 * the location.
 */
#include "game/world/WorldManager.h"

#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"

namespace Ravelnor::CurrentGame {

namespace {

struct WorldManagerPersistableData : PersistableData {
    std::string CurrentLocation;
    std::string CurrentRaid;
    std::optional<std::vector<LevelerPersistableData>> WorldLevelers;
    std::optional<PartyPersistableData> Heroes;
    std::string CurrentChallengeDungeonId;
    DateTime CurrentChallengeDungeonExpires;
    int ChallengeResets = 0;

    // Each key names its member in the save, so a member whose key changes is not found in
    // existing saves.
    void Describe(RecordMembers& members) override {
        PersistableData::Describe(members);
        members.UnlessEmpty("0", CurrentLocation).UnlessEmpty("1", CurrentRaid)("3", WorldLevelers)("5", Heroes);
        members.UnlessEmpty("6", CurrentChallengeDungeonId).Local("7", CurrentChallengeDungeonExpires);
        members("8", ChallengeResets);
    }
};

} // namespace

std::unique_ptr<PersistableData> WorldManager::GetPersistableData() {
    auto record = std::make_unique<WorldManagerPersistableData>();
    record->Key = PersistKey;
    record->CurrentLocation = CurrentLocation;
    record->CurrentRaid = CurrentRaid;
    // The list is made even when no leveler qualifies, and push_back below needs it to exist.
    record->WorldLevelers.emplace();
    for (const Ref<Leveler>& level : worldLevelers)
        if (level->HasBeenActive && level->NeedsPersist)
            record->WorldLevelers->push_back(RecordOf<LevelerPersistableData>(*level));
    record->Heroes = RecordOf<PartyPersistableData>(*Heroes);
    record->CurrentChallengeDungeonId = CurrentChallengeDungeonId;
    record->CurrentChallengeDungeonExpires = CurrentChallengeDungeonExpires;
    record->ChallengeResets = ChallengeResets;
    return record;
}

void WorldManager::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    // LoadById needs the levelers that Init collects. Without a record the game stays as Init left
    // it.
    Init();
    const auto record = RecordFrom<WorldManagerPersistableData>(data, json);
    if (!record)
        return;

    LoadById(record->WorldLevelers, worldLevelers);
    CurrentLocation = record->CurrentLocation;
    CurrentRaid = record->CurrentRaid;
    CurrentChallengeDungeonId = record->CurrentChallengeDungeonId;
    CurrentChallengeDungeonExpires = record->CurrentChallengeDungeonExpires;
    ChallengeResets = record->ChallengeResets;
    Heroes->Load(record->Heroes);

    // Worked out again, because Init did this before the saved levelers were loaded.
    for (const auto& raid : Raids)
        setRaidBaseLevels(*raid);
    resumeChallengeDungeon();
    resumeLocation();
}

void WorldManager::resumeChallengeDungeon() {
    CurrentGame::World* dungeon = FindById(ChallengeDungeons, CurrentChallengeDungeonId);
    if (!dungeon)
        return;
    // The dungeon in play counts as drawn at least once.
    if (dungeon->TimesDrawn().Value() == 0)
        dungeon->TimesDrawn().Add(1, true);
    initCurrentChallengeDungeon(*dungeon);
}

// A game resumes inside a dungeon or a raid, even one that has closed meanwhile, but never inside a challenge.
void WorldManager::resumeLocation() {
    // Otherwise initCurrentRaid could take the player to be still inside and wait for the reset of
    // a raid that cannot be found.
    if (CurrentLocation == CurrentRaid && !FindById(Raids, CurrentRaid)) {
        CurrentLocation = World->Id;
        CurrentRaid.clear();
    }
    initCurrentRaid();

    if (GetAreaType() == AreaType::Challenge || GetAreaType() == AreaType::PvP)
        CurrentLocation = World->Id;
    // GetThisWorld also sends a location that it cannot find back to the main world.
    ThisWorld = GetThisWorld();
}

} // namespace Ravelnor::CurrentGame
