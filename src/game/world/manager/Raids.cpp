/*
 * Follows the raid schedule: the clock decides which raid is open, and CurrentRaid remembers the
 * one the game has taken up. The two may differ while the player is inside a raid that has closed;
 * NeedResetRaidLevel then marks that its reset is still due. ResetCurrentRaidLevel does that reset
 * and takes up the open raid.
 */
#include "game/world/WorldManager.h"

#include "engine/core/Time.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/world/RaidRules.h"

namespace Ravelnor::CurrentGame {

std::string WorldManager::GetCurrentRaid(int& expiresSeconds) {
    const RaidWindow window = RaidWindowAt(Time::UtcNow());
    expiresSeconds = window.SecondsLeft;
    return std::string(window.RaidId);
}

std::string WorldManager::GetCurrentRaid() {
    return std::string(RaidWindowAt(Time::UtcNow()).RaidId);
}

void WorldManager::initCurrentRaid() {
    const std::string open = GetCurrentRaid();
    if (!CurrentRaid.empty() && CurrentRaid != open && CurrentLocation == CurrentRaid) {
        NeedResetRaidLevel = true;
        return;
    }
    ResetNonCurrentRaidsLevels(open);
    CurrentRaid = open;
}

void WorldManager::SetCurrentRaid() {
    const std::string previous = std::exchange(CurrentRaid, GetCurrentRaid());
    if (CurrentRaid != previous)
        OnCurrentRaidChanged.Raise();
}

void WorldManager::ResetCurrentRaidLevel() {
    // Must come before SetCurrentRaid, which replaces the id that this lookup uses.
    resetWorld(Require(FindById(Raids, CurrentRaid)), true, false);
    NeedResetRaidLevel = false;
    SetCurrentRaid();
}

void WorldManager::ResetNonCurrentRaidsLevels(std::string currentRaid) {
    for (const auto& raid : Raids)
        if (raid->Id != currentRaid)
            resetWorld(*raid, true, false);
}

void WorldManager::IncreaseRaidRank(CurrentGame::World& world) {
    world.Level->SetLevel(1, true, true);
    // Unlike resetWorld, this does not add 1 first, so a gain in rank is not counted as a reset.
    world.HighestBossLevel().SetValue(0, false, false);
    world.Rank().LevelUp(true);
}

void WorldManager::setRaidBaseLevels(CurrentGame::World& world) {
    // Without stars the base levels stay as they are; an inactive rank counts as 1.
    const int stars = world.GetStarsFromAttributes();
    if (stars == 0)
        return;
    const Leveler& rank = world.Rank();
    const int baseLevel = RaidBaseLevel(stars, rank.IsActive ? rank.CurrentLevel : 1);
    world.Level->BaseLevelForCurveCosts = baseLevel;
    world.Level->BaseLevelForCurveStats = baseLevel;
}

} // namespace Ravelnor::CurrentGame
