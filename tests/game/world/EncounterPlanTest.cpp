// What is settled about an encounter before any enemy is made: its boss entry, whether it has a boss, its count of
// enemies and its budget of stars.

#include "game/world/encounters/EncounterPlan.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/battle/TestAbility.h"
#include "game/world/Area.h"
#include "game/world/NewStat.h"
#include "game/world/World.h"
#include "game/world/templates/TemplateBoss.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

using Bosses = std::vector<Ref<TemplateBoss>>;

// Holds one world, one area and the lists a plan is drawn from. A test fills in the area's boss
// entries and the special bosses, then asks for the plan of a level.
class EncounterPlanTest : public ProgressionTest {
protected:
    EncounterPlanTest() {
        Leveler& level = NewEnemy();
        level.GameStats = {NewStat(level, StatCode::HighestLevelReached, Tag::ObjectType_Boss)};
        // Special bosses are tied to a place by this id: a row for "areas_02" must not affect this
        // world.
        Place.Id = "areas_01";
        Place.Level = level;
        HighestStage.Attributes = AttributeList{Attribute(AttributeName::ObjectType, Tag::ObjectType_Stage)};
    }

    TemplateBoss& Boss(const std::string& name = "Boss") {
        TemplateBoss& boss = Make<TemplateBoss>(name);
        boss.BossName = name;
        return boss;
    }

    // A null boss makes an entry that names companions only. Level is the place within a cycle of
    // ten: entry 0 serves levels 10 and 20, entry 3 serves level 13.
    static AreaLevelBosses Entry(int level, TemplateBoss* boss, Bosses miniBosses = {}) {
        AreaLevelBosses entry;
        entry.Level = level;
        entry.TemplateBoss = boss;
        entry.MiniBosses = std::move(miniBosses);
        return entry;
    }

    // The world's current level and the level in the site are set to the same number, so the plan
    // cannot find two that disagree. Place stands both for the place itself and for the main
    // world.
    EncounterPlan Plan(int level, AreaType kind = AreaType::Stage) {
        Place.Level->CurrentLevel = level;
        return EncounterPlan::For({kind, Place, Spot, Place, level, 0}, Spot, {HighestStage}, Specials);
    }

    World& Place = Make<World>("World");
    Area& Spot = Make<Area>("Area");
    // Its initialiser uses Place, and members are initialised in the order they are declared, so
    // it has to stay below Place.
    Stat& HighestStage = NewStat(Place.Owner().AddChild("Statistics").Add<Leveler>(), StatCode::Highest);
    std::vector<SpecialBosses> Specials;
};

TEST_F(EncounterPlanTest, TheCycleSetsTheBossAndTheCompanions) {
    TemplateBoss& boss = Boss();
    const Bosses guards{Boss("One"), Boss("Two"), Boss("Three")};
    Spot.AreaLevelBosses = {Entry(0, &boss), Entry(3, nullptr, guards)};

    // The entry names a boss but no companions, so the count is not cut to one: the level's own
    // count of 4 holds. The budget of stars is one less than the count.
    EncounterPlan plan = Plan(20);
    EXPECT_TRUE(plan.IsBossLevel);
    EXPECT_EQ(plan.Entry.TemplateBoss.Get(), &boss);
    EXPECT_EQ(plan.Count, 4);
    EXPECT_EQ(plan.StarBudget, 3);

    plan = Plan(13); // three companions without a boss
    EXPECT_FALSE(plan.IsBossLevel);
    EXPECT_EQ(plan.Count, 3);
    EXPECT_EQ(plan.StarBudget, 2);

    plan = Plan(7); // no entry: the level's own count
    EXPECT_FALSE(plan.Entry.NamesBoss());
    EXPECT_EQ(plan.Count, 4);

    // With companions listed, the count comes from the entry, 1 + 3, and no longer from the level.
    Spot.AreaLevelBosses = {Entry(0, &boss, guards)};
    plan = Plan(10, AreaType::Dungeon);
    EXPECT_EQ(plan.Count, 4); // the boss and its three
    EXPECT_EQ(plan.StarBudget, 8);
}

TEST_F(EncounterPlanTest, ABossLevelWhoseEntryNamesNoBossTakesTheEntryThatMadeItOne) {
    TemplateBoss& everywhere = Boss();
    // Level 14 matches entry 4, which has a guard but no boss, while the every-level entry makes
    // it a boss level. The plan takes the latter whole, so the guard is dropped and the count is
    // 3, not 1 + 1.
    Spot.AreaLevelBosses = {Entry(4, nullptr, {Boss("Guard")}), Entry(AreaLevelBosses::EveryLevel, &everywhere)};
    const EncounterPlan plan = Plan(14);
    EXPECT_TRUE(plan.IsBossLevel);
    EXPECT_EQ(plan.Entry.TemplateBoss.Get(), &everywhere);
    EXPECT_EQ(plan.Count, 3);
}

TEST_F(EncounterPlanTest, CountsAreCutToTheLayoutsButTheBudgetIsNot) {
    // Nine references to one and the same template, which is enough because only their number
    // matters here.
    const Bosses nine(9, Boss("Guard"));
    Spot.AreaLevelBosses = {Entry(5, nullptr, nine)};
    EncounterPlan plan = Plan(5);
    EXPECT_EQ(plan.Count, 8);
    // The budget comes from the nine before the cut: 9 - 1 = 8. Taken from the cut count it would
    // be 7.
    EXPECT_EQ(plan.StarBudget, 8);

    const Bosses seven(7, Boss("Guard"));
    Spot.AreaLevelBosses = {Entry(5, &Boss(), seven)};
    plan = Plan(5);
    // A boss and seven companions make eight, but the limit with a boss is 7. The budget is again
    // one less than the uncut number, 8 - 1.
    EXPECT_EQ(plan.Count, 7);
    EXPECT_EQ(plan.StarBudget, 7);
}

TEST_F(EncounterPlanTest, AChallengeLevelWithoutAnEntryOfItsOwnTakesTheEveryLevelOne) {
    TemplateBoss& everywhere = Boss();
    Spot.AreaLevelBosses = {Entry(AreaLevelBosses::EveryLevel, &everywhere)};
    const EncounterPlan plan = Plan(3, AreaType::Challenge);
    EXPECT_TRUE(plan.IsBossLevel);
    EXPECT_EQ(plan.Entry.TemplateBoss.Get(), &everywhere);
    EXPECT_EQ(plan.Count, 3);
    EXPECT_EQ(plan.StarBudget, 0);
}

TEST_F(EncounterPlanTest, TheFirstBossOfAllIsRetiredOnceThePlayerIsPastItsStage) {
    TemplateBoss& first = Boss("Big MEAN boss");
    TemplateBoss& next = Boss();
    // Both entries serve the same levels, and the earlier one wins for as long as it is in the
    // list.
    Spot.AreaLevelBosses = {Entry(0, &first), Entry(0, &next)};

    HighestStage.SetValue(5, false, false);
    EXPECT_EQ(Plan(10).Entry.TemplateBoss.Get(), &first);
    EXPECT_EQ(Spot.AreaLevelBosses.size(), 2u);

    // Five keeps the old boss and six retires it. The plan picks its entry before the list is
    // trimmed, so this call still returns the first boss, and the next call is the first to see
    // the other one. Planning therefore changes the area, and asking twice can give two answers.
    HighestStage.SetValue(6, false, false);
    EXPECT_EQ(Plan(10).Entry.TemplateBoss.Get(), &first); // met this once more
    EXPECT_EQ(Spot.AreaLevelBosses.size(), 1u);
    EXPECT_EQ(Plan(10).Entry.TemplateBoss.Get(), &next);
    EXPECT_EQ(Plan(10, AreaType::Dungeon).Entry.TemplateBoss.Get(), &next);
}

TEST_F(EncounterPlanTest, ASpecialBossTakesItsLevelUntilBeatenAndItsCompanionsComeFromTheArea) {
    TemplateBoss& special = Boss("Special");
    TemplateBoss& usual = Boss();
    Spot.EnemyRaces = {Tag::RaceType_Orc};
    Spot.AreaLevelBosses = {Entry(0, &usual, {Boss("Guard")}), Entry(3, nullptr, {Boss("One"), Boss("Two")})};
    Specials = {{"areas_02", 20, &usual, false}, {"areas_01", 20, &special, true}, {"areas_01", 13, &special, false}};
    // The record of beaten bosses stands below level 20, so the special boss there still waits.
    Place.HighestBossLevel().SetValue(10, false, false);

    EncounterPlan plan = Plan(20);
    EXPECT_TRUE(plan.IsBossLevel);
    EXPECT_EQ(plan.Entry.TemplateBoss.Get(), &special);
    EXPECT_TRUE(plan.Entry.BossAlone);
    EXPECT_TRUE(plan.Entry.ShowName);
    // The special boss replaces the usual entry and its guard. The allowed races are taken from
    // the area, and the count is the level's own 4.
    EXPECT_TRUE(plan.Entry.MiniBosses.empty());
    EXPECT_EQ(plan.Entry.AllowedRaces, std::vector<Tag>{Tag::RaceType_Orc});
    EXPECT_EQ(plan.Count, 4);

    // On a level without a boss of its own it only keeps the entry's companions away
    plan = Plan(13);
    EXPECT_FALSE(plan.IsBossLevel);
    // The entry for 3 lists two companions, so a count of 3 shows that the entry was set aside.
    EXPECT_EQ(plan.Count, 3);

    // A record equal to the boss's level counts as beaten. The usual boss returns with its guard,
    // which makes two.
    Place.HighestBossLevel().SetValue(20, false, false);
    plan = Plan(20);
    EXPECT_EQ(plan.Entry.TemplateBoss.Get(), &usual);
    EXPECT_EQ(plan.Count, 2);
}

} // namespace
} // namespace Ravelnor::CurrentGame
