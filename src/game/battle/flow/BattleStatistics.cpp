/*
 * Raises the counts and records that follow from wins, kills and rages. Nearly all counting goes
 * through countOne, which adds one to a tagged total in whichever list it is given, so the game
 * and a single hero are counted by the same code. Records are instead compared with the world's
 * current level and overwritten. Scores for the platform are sent from the victory path, after the
 * statistic behind them has been updated.
 */
#include "game/battle/flow/BattleStatistics.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/battle/party/Party.h"
#include "game/world/World.h"
#include "game/world/constants/GameIdentifiers.h"
#include "game/world/constants/ScoreReports.h"

#include <algorithm>

namespace Ravelnor::CurrentGame::BattleStatistics {

namespace {

using Android = GameIdentifiers::AndroidConstants;
using IOS = GameIdentifiers::IOSConstants;
using Portal = GameIdentifiers::Brastovane;

// These counts borrow tags that mean something else on a unit.
constexpr AttributeValue ChallengeLevelsTag = AttributeValue::Faction_13;
// The rage count has one tag in the game's list and another in a hero's, so the two cannot be
// swapped.
constexpr AttributeValue GameRageTag = AttributeValue::Faction_5;
constexpr AttributeValue HeroRageTag = AttributeValue::ObjectType_Misc2;

constexpr ScoreReports::Leaderboard HighestStage{Portal::StatHighestStageReached, IOS::LeaderboardHighestStageReached,
                                                 Android::LeaderboardHighestStageReached};
constexpr ScoreReports::Leaderboard ChallengeLevels{Portal::StatChallengeLevels, IOS::LeaderboardChallengeLevels,
                                                    Android::LeaderboardChallengeLevels};
constexpr ScoreReports::Achievement StageAchievements[] = {
    {100, Android::AchievementStage100},   {200, Android::AchievementStage200},   {300, Android::AchievementStage300},
    {400, Android::AchievementStage400},   {500, Android::AchievementStage500},   {1000, Android::AchievementStage1000},
    {1500, Android::AchievementStage1500}, {2000, Android::AchievementStage2000},
};

void report(const ScoreReports::Leaderboard& leaderboard, double value) {
    // The statistic is a double and the platform takes a 64-bit integer. The cast saturates, so a
    // value too large for it is held at the limit instead of overflowing.
    ScoreReports::ReportScore(PlatformUtility::GetPlatform(), leaderboard, SaturatingCast<std::int64_t>(value));
}

void reportHighestStage(double stage) {
    report(HighestStage, stage);
    ScoreReports::ReportAchievements(PlatformUtility::GetPlatform(), StageAchievements, stage);
}

/// Gives the statistic, or null when the list has none with the tag.
Stat* countOne(const StatList& stats, AttributeValue tag) {
    Stat* total = FindStat(stats, StatCode::Total, tag);
    if (total)
        total->Add(1, true);
    return total;
}

// The game's count rises by one however many heroes survived, while each hero alive at this moment
// gets one in their own list.
void countClear(const StatList& gameStats, const Party& heroes, AttributeValue tag) {
    countOne(gameStats, tag);
    for (const Ref<Leveler>& hero : LevelerList(heroes.Levelers()))
        if (IsAlive(*hero))
            countOne(hero->GameStats, tag);
}

} // namespace

void DoVictoryStats(const StatList& gameStats, World& world, AreaType areaType, const Party& heroes) {
    const double level = world.Level->CurrentLevel;
    // The record holds the level after the best one won. With a record of 10, winning level 10
    // makes it 11, and on a stage 11 is reported; winning level 7 changes nothing. This is why
    // equality counts here.
    if (Stat& highest = world.HighestLevel(); highest.Value() <= level) {
        highest.SetValue(level + 1, true, false);
        if (areaType == AreaType::Stage)
            reportHighestStage(highest.Value());
    }

    switch (areaType) {
    case AreaType::Stage: return countClear(gameStats, heroes, AttributeValue::ObjectType_Stage);
    case AreaType::Dungeon: return countClear(gameStats, heroes, AttributeValue::ObjectType_Dungeon);
    case AreaType::Raid: return countClear(gameStats, heroes, AttributeValue::ObjectType_Raid);
    case AreaType::Challenge:
        // Challenge wins go into the game's list only, not to the heroes. Without that statistic,
        // nothing is reported.
        if (const Stat* cleared = countOne(gameStats, ChallengeLevelsTag))
            report(ChallengeLevels, cleared->CulmulativeValue());
        return;
    default: return;
    }
}

void DoBossBeatStats(World& world) {
    Stat& highest = world.HighestBossLevel();
    // Here the record is the beaten level itself and not the one after it, so a second win at the
    // same level leaves it alone.
    if (highest.Value() < world.Level->CurrentLevel)
        highest.SetValue(world.Level->CurrentLevel, true, false);
}

void DoHeroStats(const StatList& gameStats, const Leveler* killer, const Leveler& target) {
    if (killer) {
        countOne(killer->GameStats, AttributeValue::ObjectType_Enemy);
        // A boss raises two of the killer's counts, as an enemy and as a boss, but only the enemy
        // count of the game.
        if (HasValue(target.Attributes, AttributeValue::ObjectType_Boss))
            countOne(killer->GameStats, AttributeValue::ObjectType_Boss);
    }
    countOne(gameStats, AttributeValue::ObjectType_Enemy);
}

void DoHeroRageStats(const StatList& gameStats, const Leveler& hero) {
    countOne(hero.GameStats, HeroRageTag);
    countOne(gameStats, GameRageTag);
}

} // namespace Ravelnor::CurrentGame::BattleStatistics
