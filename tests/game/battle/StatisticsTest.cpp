/*
 * Checks which counters a victory, a kill, a rage and a beaten boss change. Each event is passed
 * to the statistics code together with the game's records, which the fixture collects from the
 * stage, or with the place whose best values it may raise. The tests then compare the game's
 * totals with the hero's own, since the two can differ for the same event.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/party/Party.h"
#include "game/world/World.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

using Tag = AttributeValue;

class StatisticsTest : public ProgressionTest {
protected:
    StatisticsTest() {
        Place.Level = Get<Leveler>("Place");
        Heal(Hero(), 0, true, false);
        Heroes.Add(Hero(), BattleSlot::HeroFrontCenter, true, false);
        for (const Ref<Stat>& stat : Require(Stage().Find("Game Objects/Records")).GetAllInChildren<Stat>())
            Records.push_back(stat);
    }

    void Win(int level, AreaType areaType = AreaType::Stage) {
        // The level has to be set before the call, as the victory is judged by the place's current
        // level.
        Place.Level->CurrentLevel = level;
        BattleStatistics::DoVictoryStats(Records, Place, areaType, Heroes);
    }

    double Highest() { return Get<Stat>("Place/Highest").Value(); }
    double Game(Tag tag) { return FindStat(Records, StatCode::Total, tag)->Value(); }
    double Own(Tag tag) { return FindStat(Hero().GameStats, StatCode::Total, tag)->Value(); }

    World& Place = Make<World>();
    Party& Heroes = Make<Party>();
    StatList Records;
};

TEST_F(StatisticsTest, AWinRaisesTheHighestLevelOnlyPastItAndCountsForTheLivingHeroes) {
    Get<Stat>("Place/Highest").SetValue(57, false, false);
    Win(57);
    // The record names the stage after the one won, so a win at 57 gives 58. A later win at 40
    // would give 41 and is ignored.
    EXPECT_EQ(Highest(), 58);
    Win(40);
    EXPECT_EQ(Highest(), 58);
    EXPECT_EQ(Game(Tag::ObjectType_Stage), 2);
    EXPECT_EQ(Own(Tag::ObjectType_Stage), 2);

    SetCurrentHP(Hero(), 0, false);
    Win(41);
    EXPECT_EQ(Game(Tag::ObjectType_Stage), 3);
    EXPECT_EQ(Own(Tag::ObjectType_Stage), 2) << "the fallen clear nothing";

    // The three wins are checked together: 62 is 61 + 1 from the last of them, and the stage total
    // stays at 3 because other areas do not count towards it.
    Win(59, AreaType::Dungeon);
    Win(60, AreaType::Challenge);
    Win(61, AreaType::PvP);
    EXPECT_EQ(Highest(), 62);
    EXPECT_EQ(Game(Tag::ObjectType_Dungeon), 1);
    EXPECT_EQ(Game(Tag::Faction_13), 1);
    EXPECT_EQ(Game(Tag::ObjectType_Stage), 3);
}

TEST_F(StatisticsTest, KillsCountForTheKillerAndTheGameAndABossRaisesItsPlacesRecord) {
    Leveler& boss = NewEnemy();
    boss.Attributes = {Attribute(Tag::ObjectType_Boss)};
    BattleStatistics::DoHeroStats(Records, &Hero(), boss);
    // Without a killer the kill counts for the game alone, hence 2 there against the hero's 1. A
    // boss counts both as a boss and as an enemy.
    BattleStatistics::DoHeroStats(Records, nullptr, NewEnemy());
    EXPECT_EQ(Own(Tag::ObjectType_Enemy), 1);
    EXPECT_EQ(Own(Tag::ObjectType_Boss), 1);
    EXPECT_EQ(Game(Tag::ObjectType_Enemy), 2);

    BattleStatistics::DoHeroRageStats(Records, Hero());
    EXPECT_EQ(Own(Tag::ObjectType_Misc2), 1);
    EXPECT_EQ(Game(Tag::Faction_5), 1);

    Place.Level->CurrentLevel = 30;
    BattleStatistics::DoBossBeatStats(Place);
    Place.Level->CurrentLevel = 20;
    BattleStatistics::DoBossBeatStats(Place);
    EXPECT_EQ(Get<Stat>("Place/Bosses").Value(), 30);
}

} // namespace
} // namespace Ravelnor::CurrentGame
