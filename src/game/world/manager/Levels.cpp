/*
 * Moves worlds up and down in level, resets them, and answers which world, area and dungeon the
 * player is in or may enter. CurrentLocation is the shared key: GetThisWorld turns it into a
 * world, while the level methods work on ThisWorld. Reaching a stage also updates the highest
 * stage and, at set stages, the best times. Dungeon and raid resets both go through resetWorld.
 */
#include "game/world/WorldManager.h"

#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"
#include "game/world/constants/GameConstants.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

/// The stages whose best times are kept, and the tags of those statistics.
constexpr std::pair<int, AttributeValue> TimedStages[] = {
    {500, AttributeValue::Faction_1},  {1000, AttributeValue::Faction_2}, {1500, AttributeValue::Faction_3},
    {2000, AttributeValue::Faction_4}, {2500, AttributeValue::Faction_5}, {3000, AttributeValue::Faction_6},
};

// A value of 0 means that no time has been kept yet, so the first one is taken whatever its
// length.
void keepBestTime(Stat* fastest, std::int64_t secondsPlayed) {
    const auto seconds = static_cast<double>(secondsPlayed);
    if (fastest && (fastest->Value() > seconds || fastest->Value() == 0))
        fastest->SetValue(seconds, true, false);
}

} // namespace

// More than a getter: an id found in no list sends CurrentLocation back to the main world. Raids
// are searched only while the location is the current raid.
World& WorldManager::GetThisWorld() {
    CurrentGame::World* world = CurrentLocation == CurrentRaid ? FindById(Raids, CurrentLocation) : nullptr;
    if (!world)
        world = FindById(Dungeons, CurrentLocation);
    if (!world)
        world = FindById(ChallengeDungeons, CurrentLocation);
    if (world)
        return *world;
    CurrentLocation = World->Id;
    return *World;
}

Area& WorldManager::GetThisArea(const CurrentGame::World& thisWorld) const {
    return thisWorld.AreaAt(thisWorld.Level->CurrentLevel, LevelsPerAreaThisWorld());
}

int WorldManager::GetLevelForWorld() const {
    return ThisWorld->Level->CurrentLevel;
}

void WorldManager::IncrementLevelForWorld() {
    // The level goes up first, so that the stage recorded below is the one just reached.
    ThisWorld->Level->LevelUp(true);
    if (GetAreaType() == AreaType::Stage)
        recordStageReached(GetLevelForWorld());
    else if (GetAreaType() == AreaType::Challenge)
        ThisWorld->Kills().SetValue(0, true, false);
}

void WorldManager::recordStageReached(int stage) {
    GameManager& director = *GameManager::Instance();
    director.CheckHighestGameStat(AttributeValue::ObjectType_Stage, stage);
    // Only an exact hit counts: stage 500 updates the Faction_1 time, stage 501 updates none.
    for (const auto& [timedStage, tag] : TimedStages)
        if (stage == timedStage)
            keepBestTime(FindStat(GameStats, StatCode::Fastest, tag), director.TimePlayedGameTimeThisReset);
}

void WorldManager::DecrementLevelForWorld() {
    if (const int level = GetLevelForWorld(); level > 1)
        ThisWorld->Level->SetLevel(level - 1, true, true);
}

void WorldManager::ResetAllDungeons(bool resetHighestBossBeat) {
    for (const auto& dungeon : Dungeons)
        resetWorld(*dungeon, resetHighestBossBeat, false);
}

void WorldManager::ResetAllRaids(bool resetHighestBossBeat, bool resetRank) {
    for (const auto& raid : Raids)
        resetWorld(*raid, resetHighestBossBeat, resetRank);
}

void WorldManager::resetWorld(CurrentGame::World& world, bool resetHighestBossBeat, bool resetRank) {
    world.Level->SetLevel(1, true, true);
    if (resetHighestBossBeat) {
        Stat& record = world.HighestBossLevel();
        record.Add(1, false); // its cumulative value counts the resets
        record.SetValue(0, false, false);
    }
    if (resetRank && !world.Level->PrestigeLevelers.empty())
        world.Rank().SetLevel(1, true, true);
}

std::string WorldManager::GetAvailableDungeonId() const {
    if (Dungeons.empty())
        return {};
    // Whole division picks the index, capped at the last dungeon. With 100 stages per dungeon and
    // three dungeons, stage 99 would give 0, stage 250 would give 2, and so would stage 900.
    const int opened = World->Level->CurrentLevel / GameConstants::StagesPerDungeon;
    return At(Dungeons, std::min(opened, Count(Dungeons) - 1))->Id;
}

} // namespace Ravelnor::CurrentGame
