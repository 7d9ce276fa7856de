// What its place makes of an enemy once it has been assembled: curves, levels, stars, ranks, factors and immunities.

#include "game/world/encounters/EnemyScaling.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/battle/TestAbility.h"
#include "game/world/Area.h"
#include "game/world/Curves.h"
#include "game/world/NewStat.h"
#include "game/world/World.h"
#include "game/world/encounters/EncounterSite.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr double BaseHp = 100, BaseDamage = 10; // of the sample enemy

// Keeps the main world apart from the place of the encounter, so a test can move the player's
// progress in one and the record of beaten bosses in the other.
class EnemyScalingTest : public ProgressionTest {
protected:
    EnemyScalingTest() {
        for (World* world : {&Main, &Place}) {
            Leveler& level = NewEnemy();
            level.GameStats = {NewStat(level, StatCode::HighestLevelReached),
                               NewStat(level, StatCode::HighestLevelReached, Tag::ObjectType_Boss)};
            // Both worlds get the same setup, with different curves and base levels for costs and
            // stats, so it is visible which of the two an enemy takes over.
            level.CurveInfo.CostCurve = Curves::worldCostCurve;
            level.CurveInfo.StatCurve = Curves::worldStatCurve;
            level.BaseLevelForCurveCosts = 175;
            level.BaseLevelForCurveStats = 40;
            world->Level = level;
        }
    }

    /// A fresh enemy, scaled at this level of a place of this kind.
    Leveler& Scaled(AreaType kind, int level, int worldStars = 0, bool isBoss = false) {
        Leveler& enemy = NewEnemy();
        // Stars come first and rank second, as the readers below expect.
        enemy.PrestigeLevelers = {Make<Leveler>("Stars"), Make<Leveler>("Rank")};
        // The boss tag has to be on the enemy before it is scaled, because the boss factors depend
        // on it.
        if (isBoss)
            enemy.Attributes.emplace_back(AttributeName::ObjectType, Tag::ObjectType_Boss);
        Place.Level->CurrentLevel = level;
        ScaleEnemy(enemy, {kind, Place, Spot, Main, level, worldStars});
        return enemy;
    }

    // Reads the base value, since that is where scaling leaves its factor. The stat must exist, as
    // the result of the search is used without a check.
    static double Hp(const Leveler& enemy) { return FindStat(enemy.Stats, StatCode::HP)->BaseValue; }
    static double Damage(const Leveler& enemy) { return FindStat(enemy.Stats, StatCode::Damage)->BaseValue; }
    static int Stars(const Leveler& enemy) { return enemy.PrestigeLevelers[0]->CurrentLevel; }
    static int Rank(const Leveler& enemy) { return enemy.PrestigeLevelers[1]->CurrentLevel; }

    World& Main = Make<World>("Main");
    World& Place = Make<World>("Place");
    Area& Spot = Make<Area>("Area");
};

TEST_F(EnemyScalingTest, StagesRampUpTheirEnemiesOverTheFirstHundredAndFifty) {
    struct Case {
        int Level;
        float Hp, Damage;
    };
    // The rows sit on both sides of a step: 10 and 11, 51 and 52, 150 and 151. Levels 1 and 10
    // share their factors, and from 151 on an enemy has its full values.
    for (const Case& each :
         {Case{1, 0.02f, 0.08f}, Case{10, 0.02f, 0.08f}, Case{11, 0.07f, 0.18f}, Case{51, 0.22f, 0.36f},
          Case{52, 0.25f, 0.45f}, Case{150, 0.85f, 0.95f}, Case{151, 1, 1}}) {
        const Leveler& enemy = Scaled(AreaType::Stage, each.Level);
        // The factor is kept as a float and widened just here. EXPECT_EQ compares exactly, and
        // 0.02f widened to double is not the same number as 0.02.
        EXPECT_EQ(Hp(enemy), BaseHp * double{each.Hp}) << each.Level;
        EXPECT_EQ(Damage(enemy), BaseDamage * double{each.Damage}) << each.Level;
        EXPECT_EQ(enemy.CurrentLevel, each.Level);
    }
}

TEST_F(EnemyScalingTest, EnemiesGrowAlongTheirWorldsCostCurve) {
    const Leveler& enemy = Scaled(AreaType::Stage, 200);
    // The two curves change places: what a level costs in the world is how the enemy's stats grow.
    // The call to target gives a pointer to the stored function pointer, and it is null if the
    // curve holds another kind of callable.
    EXPECT_EQ(enemy.CurveInfo.StatCurve.target<Curves::Formula*>()[0], &Curves::worldCostCurve);
    EXPECT_EQ(enemy.CurveInfo.CostCurve.target<Curves::Formula*>()[0], &Curves::worldStatCurve);
    // The base levels are swapped along with the curves: 175, the world's base for costs, now
    // serves the stats.
    EXPECT_EQ(enemy.BaseLevelForCurveStats, 175);
    EXPECT_EQ(enemy.BaseLevelForCurveCosts, 40);
}

TEST_F(EnemyScalingTest, BeyondTheStagesStarsAndRanksCountAsForHeroes) {
    const Leveler& raider = Scaled(AreaType::Raid, 4, 3);
    EXPECT_EQ(Rank(raider), 750);
    // A raid enemy keeps the raid's level as its own, although its rank is 750.
    EXPECT_EQ(raider.CurrentLevel, 4);
    EXPECT_EQ(Hp(raider), BaseHp * 10);
    EXPECT_EQ(raider.PrestigeLevelers[1]->CurveInfo.StatCurve.target<Curves::Formula*>()[0],
              &Curves::heroesPrestigeStatCurveRank);
    EXPECT_EQ(raider.PrestigeLevelers[1]->BaseLevelForCurveStats, 0);

    // Stars are one less than the challenge level, 3 - 1 = 2, and here the enemy's level follows
    // its rank and not the place.
    const Leveler& challenger = Scaled(AreaType::Challenge, 3);
    EXPECT_EQ(Stars(challenger), 2);
    EXPECT_EQ(Rank(challenger), 600);
    EXPECT_EQ(challenger.CurrentLevel, 600);
    EXPECT_EQ(challenger.PrestigeLevelers[1]->BaseLevelForCurveStats, 175);
    EXPECT_EQ(Hp(challenger), BaseHp);

    // Level 8 still gives 8 - 1 = 7 stars, but rank and level are both zero.
    const Leveler& beyond = Scaled(AreaType::Challenge, 8);
    EXPECT_EQ(Stars(beyond), 7);
    EXPECT_EQ(Rank(beyond), 0);
    EXPECT_EQ(beyond.CurrentLevel, 0);

    // In a dungeon both the rank and the level equal the dungeon's level, and there are no stars.
    const Leveler& delver = Scaled(AreaType::Dungeon, 12);
    EXPECT_EQ(Rank(delver), 12);
    EXPECT_EQ(delver.CurrentLevel, 12);
    EXPECT_EQ(Stars(delver), 0);
}

TEST_F(EnemyScalingTest, ABossIsAWallUntilBeatenOnceTheMainWorldIsPastAHundred) {
    // The main world stands well past a hundred, so just the place's own record decides here. At
    // 1999 the boss of level 2000 is still unbeaten and gets 1200 times the health.
    FindStat(Main.Level->GameStats, StatCode::HighestLevelReached)->SetValue(2500, false, false);
    Place.HighestBossLevel().SetValue(1999, false, false);
    const Leveler& wall = Scaled(AreaType::Stage, 2000, 0, true);
    EXPECT_EQ(Hp(wall), BaseHp * 1200);
    EXPECT_EQ(Damage(wall), BaseDamage * 1.25);

    // A record equal to the level is enough to take the wall down.
    Place.HighestBossLevel().SetValue(2000, false, false);
    EXPECT_EQ(Hp(Scaled(AreaType::Stage, 2000, 0, true)), BaseHp);
    EXPECT_EQ(Hp(Scaled(AreaType::Dungeon, 50, 0, true)), BaseHp * 5); // a dungeon keeps no record of bosses

    // Exactly 100 is not yet past it: the extra health is gone, while the factor of 1.25 on damage
    // does not depend on the main world and stays.
    FindStat(Main.Level->GameStats, StatCode::HighestLevelReached)->SetValue(100, false, false);
    const Leveler& early = Scaled(AreaType::Dungeon, 50, 0, true);
    EXPECT_EQ(Hp(early), BaseHp);
    EXPECT_EQ(Damage(early), BaseDamage * 1.25);
}

TEST_F(EnemyScalingTest, ImmunitiesComeFromTheAreaAndFromTheWorldsRangesBothEndsIncluded) {
    // Only melee has a matching stat on the enemy. The other two tags must pass without any
    // effect.
    Spot.RequiredImmunities = {Tag::WeaponType_Melee, Tag::DamageType_SingleTarget, Tag::Empty};
    // The second range covers every level tested but names no tags, so it must add nothing.
    Place.ImmunitiesLevelRange = {{{Tag::DamageType_Ice}, 100, 200}, {{}, 1, 1000}};
    const auto resistances = [&](int level) {
        Leveler& enemy = NewEnemy();
        // The order of these codes is the order of the numbers in the expected lists: melee, ice,
        // fire.
        for (const StatCode code : {StatCode::ResistanceMelee, StatCode::ResistanceIce, StatCode::ResistanceFire})
            enemy.Stats.push_back(NewStat(enemy, code));
        // Called directly and not through ScaleEnemy, so no other factor touches the values.
        AddRequiredImmunities(enemy, {AreaType::Dungeon, Place, Spot, Main, level, 0});
        std::vector<double> values;
        for (const Ref<Stat>& stat : enemy.Stats)
            if (stat->Code() >= StatCode::ResistanceLight)
                values.push_back(stat->BaseValue);
        return values;
    };
    // A stat's own base value is 1
    EXPECT_EQ(resistances(99), (std::vector<double>{100, 1, 1}));
    // 100 and 200 are the ends of the ice range and both count, while 99 and 201 fall outside.
    // Melee stays at 100 throughout, as it comes from the area and has no range.
    EXPECT_EQ(resistances(100), (std::vector<double>{100, 100, 1}));
    EXPECT_EQ(resistances(200), (std::vector<double>{100, 100, 1}));
    EXPECT_EQ(resistances(201), (std::vector<double>{100, 1, 1}));
}

} // namespace
} // namespace Ravelnor::CurrentGame
