// The world's numbers: curves, the economy, the schedules and what an encounter is made of. Every figure here is
// worked out by hand, or from the single-precision constant that the rule names.

#include "game/battle/TestAbility.h"
#include "game/battle/party/BattleSlot.h"
#include "game/world/Area.h"
#include "game/world/ConstantsManager.h"
#include "game/world/Curves.h"
#include "game/world/GameCurveManager.h"
#include "game/world/RaidRules.h"
#include "game/world/World.h"
#include "game/world/encounters/EnemyNumbers.h"
#include "game/world/encounters/EnemyScaling.h"
#include "game/world/encounters/EnemySlots.h"
#include "support/ProgressionTest.h"

#include <cmath>

namespace Ravelnor::CurrentGame {
namespace {

using Slots = std::vector<int>;

// This is the double value of the single-precision 1.07. A plain 1.07 differs by about 5e-8 in
// relative terms, which a power of 1000 raises to about 5e-5, far more than the few units in the
// last place that EXPECT_DOUBLE_EQ forgives.
constexpr double Single107 = 1.0700000524520874;
constexpr double Single105 = 1.0499999523162842;

// Adds two helpers to the progression fixture: one measures how much randomness a call uses, the
// other builds areas with a given level range.
class WorldRulesTest : public ProgressionTest {
protected:
    /// How many values a call drew.
    static std::uint64_t DrawsOf(const std::function<void()>& call) {
        // The counter is read before and after rather than reset, so draws made earlier in the
        // same test do not count against the call.
        const std::uint64_t before = Random::Current().Draws();
        call();
        return Random::Current().Draws() - before;
    }

    // A range of 0 to 0 stands for an area without levels of its own, which the test of repeating
    // areas relies on.
    Area& NewArea(int levelMin, int levelMax) {
        Area& area = Make<Area>("Area");
        area.LevelRangeMin = levelMin;
        area.LevelRangeMax = levelMax;
        return area;
    }
};

// The arguments run level, base level, base amount, then the stat or currency. Expected values are
// whole where a curve drops the fraction of a small amount, so a change of rounding shows up here
// as readily as a change of formula.
TEST_F(WorldRulesTest, CurvesGrowAsTheirFormulasSay) {
    using namespace Curves;
    EXPECT_EQ(heroCostCurve(10, 0, 10, StatCode::Gold), 39); // 39.67 before small amounts lose their fraction
    // Same shape as the cost curve, at the slower rate of 1.05: 10 * 1.05^10 is 16.29, and two per
    // level adds 20, which makes 36.29 and then 36.
    EXPECT_EQ(heroStatCurve(10, 0, 10, StatCode::HP), 36);
    // 1.05^101 is 138.08, and 2 * 101 brings it to 340.08. Level 101 is where the first step of
    // 1.33 takes effect, giving 452.3 before the fraction goes.
    EXPECT_EQ(dungeonCostCurve(101, 0, 1, StatCode::Gold), 452); // 340.08 times 1.33
    EXPECT_EQ(defaultCostCurve(0, 0, 0.5, StatCode::Gold), 0);
    EXPECT_EQ(defaultStatCurve(0, 0, 1500, StatCode::HP), 1500);
    EXPECT_EQ(guardianCostCurve(9, 0, 1, StatCode::Gold), 8385);
    EXPECT_EQ(guardianCostCurve(10, 0, 1, StatCode::Gold), 24325);
    EXPECT_EQ(guardianUnlockableStatCurve(100, 0, 5, StatCode::Damage, {}), 22);
    // The fraction survives here although the amount is far below 1000, so dropping it is not a
    // habit that every curve shares.
    EXPECT_DOUBLE_EQ(guardianUnlockableStatCurve(2, 0, 1, StatCode::Damage, {}), 1.2999999523162842);
    EXPECT_EQ(abilityCostCurve(1, 0, 1, StatCode::Gold), 45150);
    EXPECT_EQ(abilityCostCurve(4, 0, 1, StatCode::Gold), 54946);
    // 79800 is 1 + 2 + ... + 399, and the guardian figure two lines down, 49995000, is 1 + 2 + ...
    // + 9999. Both sums stop one short of a round number.
    EXPECT_EQ(heroesPrestigeCostCurveStars(2, 0, 0, StatCode::Gold), 79800);
    EXPECT_EQ(heroesPrestigeCostCurveStars(7, 0, 0, StatCode::Gold), 7);
    EXPECT_EQ(guardianPrestigeCostCurveStars(6, 0, 0, StatCode::Gold), 49995000);
    EXPECT_DOUBLE_EQ(heroesPrestigeStatCurveRank(2, 0, 0, StatCode::HP), Single105 * Single105);
    EXPECT_EQ(heroesPrestigeStatCurveStars(3, 0, 0, StatCode::HP), 8);
    EXPECT_EQ(gearPrestigeStatCurveStars(3, 0, 1.5, StatCode::Damage), 4);
    EXPECT_EQ(gearPrestigeStatCurveStars(3, 0, 3, StatCode::Damage), 18);
    EXPECT_EQ(gearUnlockableStatCurve(0, 0, 1.5, StatCode::Damage, {}), 1.5);
    EXPECT_EQ(essenceUpgradeStatCurve(0, 0, 1.5, StatCode::Damage), 1);
    EXPECT_EQ(heroActivateCurve(99, 0, 5, StatCode::ExtraCurrency1), 10);
    // The base amount of 10 serves as the level, and the 99 does not enter: 1.07^10 + 2 * 10 is
    // 21.97, cut to 21. Were 99 the level, the power alone would pass 800.
    EXPECT_EQ(heroActivateCurve(99, 0, 10, StatCode::Gold), 21); // a hero's price at level 10
    EXPECT_EQ(heroActivateCurve(99, 0, 10, StatCode::Gems), 0);

    // Amounts that have passed 1000 keep their fraction
    EXPECT_DOUBLE_EQ(heroStatCurve(200, 0, 1, StatCode::HP), std::pow(Single105, 200) + 400);
}

TEST_F(WorldRulesTest, LateLevelsStepUpTheCostCurvesByOneFactorAStep) {
    using namespace Curves;
    // The curve without any late step and with a base amount of 1, so what remains in each
    // expectation is the step factor by itself.
    const auto plain = [](double rate, int level) { return std::pow(rate, level) + 2.0 * level; };
    // d, the levels beyond the base level less one, reaches the first step at these levels
    EXPECT_DOUBLE_EQ(heroCostCurve(1000, 0, 1, StatCode::Gold), plain(Single107, 1000));
    // Here d is 1001 - 0 - 1 = 1000, which earns the first factor. Level 1000 has d = 999 and
    // earns none, so the two lines pin the boundary from both sides.
    EXPECT_DOUBLE_EQ(heroCostCurve(1001, 0, 1, StatCode::Gold), plain(Single107, 1001) * 10.75);
    EXPECT_DOUBLE_EQ(heroCostCurve(1101, 0, 1, StatCode::Gold), plain(Single107, 1101) * 10.75 * 10.75);
    // A base level of 100 delays the steps but not the growth: d is 1201 - 100 - 1 = 1100, the
    // same two factors as level 1101 from base 0, while the power still uses the full 1201.
    EXPECT_DOUBLE_EQ(heroCostCurve(1201, 100, 1, StatCode::Gold), plain(Single107, 1201) * 10.75 * 10.75);
    const double worldStep = 2.0799999237060547;
    // World steps lie further apart than hero steps: d = 1000 brings one factor and d = 1500 the
    // second, where a hero has the second at 1100.
    EXPECT_DOUBLE_EQ(worldCostCurve(1001, 0, 1, StatCode::Gold), plain(Single107, 1001) * worldStep);
    EXPECT_DOUBLE_EQ(worldCostCurve(1501, 0, 1, StatCode::Gold), plain(Single107, 1501) * worldStep * worldStep);
    // The base amount multiplies the power but not the linear part, which stays 2 * 131 = 262. The
    // step factor of 8 then applies to the whole sum.
    EXPECT_DOUBLE_EQ(raidCostCurve(131, 100, 1000, StatCode::Gold), (std::pow(Single107, 131) * 1000 + 262) * 8);
}

TEST_F(WorldRulesTest, EachLevelerGetsTheCurvesOfItsKindWhereItHasNone) {
    GameCurveManager& curves = Stage().Create("Curves", false).Add<GameCurveManager>();
    // Function wrappers cannot be compared with each other, so this asks for the stored function
    // pointer. target() gives null when the wrapper is empty or holds another type, hence the
    // check of held before it is read.
    const auto is = [](const auto& curve, auto* formula) {
        const auto* held = curve.template target<decltype(formula)>();
        return held && *held == formula;
    };
    // Name, id and tags must be in place before SetCurves runs, since the choice of curves depends
    // on them. The name is also used for Make before it is moved from.
    const auto curved = [&](std::string name, std::string id, AttributeList tags = {}) -> Leveler& {
        Leveler& leveler = Make<Leveler>(name);
        leveler.ReferenceName = std::move(name);
        leveler.Id = std::move(id);
        leveler.Attributes = std::move(tags);
        curves.SetCurves(leveler);
        return leveler;
    };
    using namespace Curves;

    const Leveler& raid = curved("Raid World Leveler", "arear_1_01");
    EXPECT_TRUE(is(raid.CurveInfo.CostCurve, heroStatCurve));
    EXPECT_TRUE(is(raid.CurveInfo.StatCurve, raidStatCurve));

    // Built by hand instead of through curved, because the cost curve has to be set before
    // SetCurves for the test to show that it is kept while the empty stat curve is filled.
    Leveler& world = Make<Leveler>("World Leveler");
    world.ReferenceName = "World Leveler";
    world.CurveInfo.CostCurve = defaultCostCurve;
    curves.SetCurves(world);
    EXPECT_TRUE(is(world.CurveInfo.CostCurve, defaultCostCurve)); // authored, so kept
    EXPECT_TRUE(is(world.CurveInfo.StatCurve, worldStatCurve));

    const Leveler& guardian = curved("Guardian", "GU1");
    EXPECT_TRUE(is(guardian.CurveInfo.CostCurve, guardianCostCurve));
    // A kind may lack a curve altogether. The wrapper then stays empty, and calling it would
    // throw, so callers have to test it first.
    EXPECT_FALSE(guardian.CurveInfo.StatCurve);
    EXPECT_TRUE(is(guardian.CurveInfo.UnlockableStatCurve, guardianUnlockableStatCurve));

    // The special object type earns this piece the unique curve, while the untagged Sword below
    // gets the ordinary gear curve.
    const Leveler& unique = curved("Crown", "gear7", {Attribute(AttributeName::ObjectType, Tag::ObjectType_Special)});
    EXPECT_TRUE(is(unique.CurveInfo.UnlockableStatCurve, gearUniqueUnlockableStatCurve));
    EXPECT_FALSE(unique.CurveInfo.CostCurve);
    EXPECT_TRUE(is(curved("Sword", "ge2").CurveInfo.UnlockableStatCurve, gearUnlockableStatCurve));

    const Leveler& enemy = curved("Orc: Warrior", "enemy3");
    EXPECT_TRUE(is(enemy.CurveInfo.CostCurve, heroCostCurve));
    EXPECT_TRUE(is(enemy.CurveInfo.CostCurveActivate, heroActivateCurve));
    EXPECT_TRUE(is(curved("Hero Rank Prestige Leveler", "h4").CurveInfo.StatCurve, heroesPrestigeStatCurveRank));
    EXPECT_TRUE(is(curved("Enemy Stars Prestige Leveler", "x").CurveInfo.StatCurve, enemyPrestigeStatCurveStars));
    // A name and id that match no known kind fall back to the default curves.
    EXPECT_TRUE(is(curved("Chest", "chest").CurveInfo.StatCurve, defaultStatCurve));
}

TEST_F(WorldRulesTest, SumsAreClosedFormsThatPassThirtyTwoBits) {
    // The end is exclusive, so this adds 1 to 100000. The result exceeds 4294967296, so neither
    // the sum nor the product behind a closed form may be held in 32 bits.
    EXPECT_EQ(ConstantsManager::Sum(1, 100001), 5000050000.0);
    EXPECT_EQ(ConstantsManager::Sum(1, 10.5), 55); // ten terms: ceil(10.5 - 1)
    // An empty or reversed range sums to zero, not to a negative amount.
    EXPECT_EQ(ConstantsManager::Sum(5, 5), 0);
    EXPECT_EQ(ConstantsManager::Sum(7, 3), 0);

    // The three figures agree with the sum from 1 to level + 4: 1 + 2 + 3 + 4 + 5 is 15 at level
    // 1, 10 at level 0, and nothing is left to add at level -4.
    EXPECT_EQ(ConstantsManager::ShardCostCurve(1, 123), 15);
    EXPECT_EQ(ConstantsManager::ShardCostCurve(0, 0), 10);
    EXPECT_EQ(ConstantsManager::ShardCostCurve(-4, 0), 0);
    // The stat sums start at a threshold, checked on both sides: 49 shards give nothing and 50
    // give 3675, just as 999 essence gives nothing and 1000 gives 999000.
    EXPECT_EQ(ConstantsManager::ShardStatCurve(49, 1), 0);
    EXPECT_EQ(ConstantsManager::ShardStatCurve(50, 1), 3675);
    EXPECT_EQ(ConstantsManager::EssenceCostCurve(0, 1), 134940);
    EXPECT_EQ(ConstantsManager::EssenceCostCurve(1, 1), 162165);
    EXPECT_EQ(ConstantsManager::EssenceStatCurve(999, 5), 0);
    EXPECT_EQ(ConstantsManager::EssenceStatCurve(1000, 1), 999000);
}

TEST_F(WorldRulesTest, CapsAndPricesFollowTheirTables) {
    // The index is the number of stars. The last entry of each table is for 7 stars, one past the
    // highest valid count, and holds the fallback: 0 for three of them but 1 for the highest
    // guardian level.
    const std::vector<int> levels{800, 1200, 1600, 2000, 2400, 2800, 3200, 0};
    const std::vector<int> ranks{200, 400, 700, 950, 1200, 1500, 2500, 0};
    const std::vector<int> lowest{0, 10, 20, 30, 40, 50, 60, 0};
    const std::vector<int> highest{15, 25, 35, 45, 55, 65, 80, 1};
    for (int stars = 0; stars <= 7; ++stars) {
        EXPECT_EQ(ConstantsManager::GetMaxLevelForHeroStars(stars), levels[stars]) << stars;
        EXPECT_EQ(ConstantsManager::GetMaxRankForHeroStars(stars), ranks[stars]) << stars;
        EXPECT_EQ(ConstantsManager::GetMinimumLevelForGuardianAscension(stars), lowest[stars]) << stars;
        EXPECT_EQ(ConstantsManager::GetMaximumLevelForGuardianAscension(stars), highest[stars]) << stars;
    }
    EXPECT_EQ(ConstantsManager::GetMaxLevelForHeroStars(-1), 0);

    EXPECT_EQ(ConstantsManager::GetGemCostForOfflineGoldBonus(7199), 75);
    // The argument is in seconds, and a bound belongs to the dearer side: one second short of two
    // hours costs 75, two hours exactly costs 150.
    EXPECT_EQ(ConstantsManager::GetGemCostForOfflineGoldBonus(7200), 150);
    EXPECT_EQ(ConstantsManager::GetGemCostForOfflineGoldBonus(14400), 300);
}

TEST_F(WorldRulesTest, ShardEventsFallOnLocalMondaysWednesdaysAndFridays) {
    Calendar.Now = DateTime::From(2026, 3, 6, 22); // a Friday
    EXPECT_TRUE(ConstantsManager::IsShardEvent());
    // The zone returns its offset from universal time in seconds. Three hours turn Friday 22:00
    // into Saturday 01:00, so the event ends by the local day although the clock has not moved.
    Calendar.Zone = [](DateTime) { return 3 * 3600; }; // where it is already Saturday
    EXPECT_FALSE(ConstantsManager::IsShardEvent());
    Calendar.Now = DateTime::From(2026, 3, 8, 22); // a Sunday, and Monday there
    EXPECT_TRUE(ConstantsManager::IsShardEvent());
}

TEST_F(WorldRulesTest, ABulkBuyOfRanksAlwaysActivatesTheRankAndStopsAtItsLast) {
    Leveler& rank = *Hero().PrestigeLevelers.at(0);
    rank.SetLevel(5, true, false);
    rank.SetActive(false); // as after a refund of its shards
    Gems().SetValue(1000, false, false);

    EXPECT_TRUE(ConstantsManager::BuyPrestigeLevel(rank, 3, Wallet(), false));
    EXPECT_TRUE(rank.IsActive);
    EXPECT_EQ(rank.CurrentLevel, 8);
    // Ten are asked for from level 8, but the rank ends at 10, so two are bought. A partial
    // purchase still counts as success; the refusal comes when nothing is left to buy.
    EXPECT_TRUE(ConstantsManager::BuyPrestigeLevel(rank, 10, Wallet(), false));
    EXPECT_EQ(rank.CurrentLevel, 10);
    EXPECT_LT(Gems().Value(), 1000);
    EXPECT_FALSE(ConstantsManager::BuyPrestigeLevel(rank, 1, Wallet(), false));
}

TEST_F(WorldRulesTest, RaidsTakeTurnsOfTwoHoursByUniversalTime) {
    struct Case {
        DateTime Utc;
        std::string_view Raid;
        int SecondsLeft;
    };
    // Case is spelled out in each entry because a bare braced list has no type from which the loop
    // could deduce its elements.
    for (const Case& each : {
             Case{DateTime::From(2026, 3, 3, 0), "arear_1_01", 7200},
             Case{DateTime::From(2026, 3, 3, 13, 59, 30), "arear_1_01", 30},
             Case{DateTime::From(2026, 3, 3, 14), "arear_2_01", 7200},
             Case{DateTime::From(2026, 3, 3, 5, 0, 1), "arear_3_01", 3599},
             Case{DateTime::From(2026, 3, 3, 9, 30), "arear_2_02", 1800},
             Case{DateTime::From(2026, 3, 7, 23), "arear_3_02", 3600},
         }) {
        // The day divides into twelve windows of two hours shared by six turns, so each raid
        // returns after twelve hours. 13:59:30 lies in window 6, which wraps to turn 0 with 30
        // seconds left; 23:00 lies in window 11, turn 5.
        const RaidWindow window = RaidWindowAt(each.Utc);
        EXPECT_EQ(window.RaidId, each.Raid) << each.Utc.Hour();
        EXPECT_EQ(window.SecondsLeft, each.SecondsLeft) << each.Utc.Hour();
    }
}

TEST_F(WorldRulesTest, ARaidStartsFromItsStarsAndClimbsWithItsRankToACap) {
    EXPECT_EQ(RaidBaseLevel(3, 1), 750);
    EXPECT_EQ(RaidBaseLevel(3, 2), 770);
    // The second term is what rank adds to 175 for one star. From rank 10 to 20 it grows by 220,
    // or 22 a rank, and rank 21 adds 33, so the climb steepens as ranks rise.
    EXPECT_EQ(RaidBaseLevel(1, 10), 175 + 100);
    EXPECT_EQ(RaidBaseLevel(1, 11), 175 + 122);
    EXPECT_EQ(RaidBaseLevel(1, 20), 175 + 320);
    EXPECT_EQ(RaidBaseLevel(1, 21), 175 + 353);
    EXPECT_EQ(RaidBaseLevel(6, 1), 2000);
    // An extreme rank must end at the cap instead of overflowing; one billion still fits a signed
    // 32-bit level.
    EXPECT_EQ(RaidBaseLevel(6, 100000), 1'000'000'000);
}

TEST_F(WorldRulesTest, TheKindOfALocationIsReadFromItsIdInAnyCase) {
    EXPECT_EQ(AreaTypeOf("ArEaR_2_01"), AreaType::Raid);
    EXPECT_EQ(AreaTypeOf("areas_01"), AreaType::Stage);
    EXPECT_EQ(AreaTypeOf("aread_03"), AreaType::Dungeon);
    EXPECT_EQ(AreaTypeOf("areapvp_1"), AreaType::PvP);
    EXPECT_EQ(AreaTypeOf("areachall_2"), AreaType::Challenge);
    EXPECT_EQ(AreaTypeOf("portal"), AreaType::Null);
    EXPECT_EQ(AreaTypeOf(""), AreaType::Null); // as when heroes are built, before there is a location
    EXPECT_EQ(LevelsPerArea(AreaType::Challenge), 7);
    // Zero means that the kind has no cycle, so code that divides by this length must handle it
    // first, as AreaAt does below.
    EXPECT_EQ(LevelsPerArea(AreaType::PvP), 0);
}

TEST_F(WorldRulesTest, BeyondItsRangesAWorldsRepeatingAreasTakeTurns) {
    World& world = Make<World>();
    Area& first = NewArea(1, 10);
    Area& a = NewArea(0, 0);
    Area& second = NewArea(11, 20);
    Area& b = NewArea(0, 0);
    Area& c = NewArea(0, 0);
    // Ranged and repeating areas are mixed on purpose: the turns follow the order of the repeating
    // ones alone, a, b, c, wherever the ranged ones stand between them.
    world.Areas = {first, a, second, b, c};
    for (const auto& [level, area] : std::vector<std::pair<int, Area*>>{
             {1, &first}, {10, &first}, {11, &second}, {20, &second}, {21, &a}, {30, &a}, {31, &b}, {41, &c}, {51, &a}})
        EXPECT_EQ(&world.AreaAt(level, 10), area) << level;
    // The ranges end at 20, so turns are counted from 21. With a cycle of 5, level 23 gives (23 -
    // 21) / 5 = 0 and area a, while level 26 gives 1 and area b.
    EXPECT_EQ(&world.AreaAt(23, 5), &a);
    EXPECT_EQ(&world.AreaAt(26, 5), &b);
    EXPECT_EQ(&world.AreaAt(50, 0), &c); // a kind without cycles has no turns: the last area serves
}

TEST_F(WorldRulesTest, AWorldsStarsAreThoseOfItsFirstStarTagInStarOrder) {
    World& world = Make<World>();
    EXPECT_EQ(world.GetStarsFromAttributes(), 0);
    // The five-star tag is listed first, yet two stars win, because the search goes through the
    // star values in order and not through the list. The attribute's name does not matter either.
    world.Attributes = {Attribute(AttributeName::Rarity, AttributeValue::RarityType_Stars_5),
                        Attribute(AttributeName::ObjectType, AttributeValue::RarityType_Stars_2)};
    EXPECT_EQ(world.GetStarsFromAttributes(), 2);
}

TEST_F(WorldRulesTest, EachLevelOfACycleBringsItsCountOfEnemiesAndStars) {
    const auto counts = [](AreaType kind, int levels) {
        std::vector<int> found;
        for (int level = 1; level <= levels; ++level)
            found.push_back(GetEnemyCount(kind, level));
        return found;
    };
    EXPECT_EQ(counts(AreaType::Stage, 10), (std::vector<int>{2, 2, 3, 3, 5, 3, 4, 4, 5, 4}));
    EXPECT_EQ(counts(AreaType::Dungeon, 10), (std::vector<int>{3, 3, 4, 4, 6, 4, 5, 5, 6, 5}));
    EXPECT_EQ(counts(AreaType::Raid, 5), (std::vector<int>{4, 4, 5, 5, 6}));
    EXPECT_EQ(counts(AreaType::Challenge, 7), (std::vector<int>{2, 2, 3, 3, 5, 3, 4}));
    EXPECT_EQ(GetEnemyCount(AreaType::Stage, -3), 0);
    // Level 15 is the fifth level of the third raid cycle, so it has the same 6 enemies as level
    // 5.
    EXPECT_EQ(GetEnemyCount(AreaType::Raid, 15), 6);

    EXPECT_EQ(GetTotalAvailableStars(AreaType::Stage, 4), 3);
    EXPECT_EQ(GetTotalAvailableStars(AreaType::Dungeon, 4), 8);
    EXPECT_EQ(GetTotalAvailableStars(AreaType::Raid, 4), 12);
    EXPECT_EQ(GetTotalAvailableStars(AreaType::Challenge, 4), 0);
}

TEST_F(WorldRulesTest, EnemyStarsComeFromTheBudgetWithTheDrawsThatTheRulesMake) {
    struct Case {
        int Budget;
        int Left;
        std::vector<float> Draws;
        int Stars;
    };
    for (const Case& each : {
             Case{10, 3, {}, 3},     // more than two for each: three, without a draw
             Case{2, 1, {}, 2},      // the last takes what is left
             Case{1, 2, {0.75f}, 1}, // a coin says one
             Case{1, 2, {0.25f, 0.6f}, 1},
             Case{0, 3, {0.99f}, 0}, // nothing to give, yet the chances are drawn
             Case{5, 2, {0.1f}, 2},  // no fewer than the budget's remainder by three
             Case{2, 3, {0.99f}, 2}, // three drawn, but only two left
             Case{4, 4, {0.85f}, 2},
         }) {
        NextDraws(each.Draws);
        int stars = -1;
        // The number of draws is part of the rule: one draw more or less would shift every later
        // result taken from the same random sequence, even if the stars came out right.
        EXPECT_EQ(DrawsOf([&] { stars = GetStarsForEnemy(each.Budget, each.Left); }), each.Draws.size());
        EXPECT_EQ(stars, each.Stars) << each.Budget << " for " << each.Left;
    }
}

TEST_F(WorldRulesTest, ALayoutIsDrawnOnlyWhereTheCountHasAChoiceOrFillsTheField) {
    struct Case {
        int Enemies;
        bool Boss;
        std::vector<float> Draws;
        Slots Layout;
    };
    // One draw picks among the layouts of a count, as the two boss cases with five enemies show:
    // 0.1 and 0.3 lead to different slots. Order within a layout matters too, since the lists are
    // compared element by element.
    for (const Case& each : {
             Case{1, false, {}, {5}},
             Case{1, true, {}, {10}},
             Case{2, false, {0.5f}, {5, 7}},
             Case{2, true, {}, {2, 3}},
             Case{3, false, {0.9f}, {5, 7, 8}},
             Case{3, true, {}, {2, 3}},
             Case{4, true, {0.6f}, {2, 3, 9}},
             Case{5, false, {0.9f}, {1, 5, 4, 7, 8}},
             Case{5, true, {0.1f}, {6, 9, 2, 3}},
             Case{5, true, {0.3f}, {1, 2, 3, 4}},
             Case{6, true, {0.99f}, {1, 2, 3, 4, 9}},
             Case{7, false, {0.5f}, {6, 7, 8, 9, 1, 2, 3}},
             Case{7, true, {0.9f}, {1, 2, 3, 4, 6, 9}},
             Case{8, false, {0.9f}, {1, 2, 3, 4, 6, 7, 8, 9}},
             Case{9, false, {}, {}},
             Case{0, false, {}, {}},
         }) {
        NextDraws(each.Draws);
        Slots layout;
        EXPECT_EQ(DrawsOf([&] { layout = GetAvailableBattleSlots(each.Enemies, each.Boss); }), each.Draws.size());
        EXPECT_EQ(layout, each.Layout) << each.Enemies << (each.Boss ? " with a boss" : "");
    }

    EXPECT_EQ(GetAvailableBattleSlots(8, true), Slots());
    // This must be an ASSERT: with an EXPECT the test would go on to call back() on an empty list,
    // which is undefined.
    ASSERT_FALSE(Warnings.empty());
    EXPECT_EQ(Warnings.back(), "WorldManager: getAvailableBattleSlots() - Can't have 8 enemies on boss level!!!");
}

TEST_F(WorldRulesTest, EnemiesTakeTheFirstFreeSlotOfTheirRowOrElseTheFirstLeft) {
    struct Case {
        bool Melee;
        Slots Free;
        int Slot;
        int Draws;
    };
    for (const Case& each : {
             Case{true, {6, 1, 5}, 1, 0},
             Case{false, {2, 3, 10, 7}, 7, 0},
             Case{false, {2, 3}, 2, 1},
             Case{true, {8, 9}, 8, 1},
             Case{false, {1}, 1, 1}, // a draw of exactly 1 must not push it off the list
             Case{true, {}, BattleSlot::None, 1},
         }) {
        // The draw is set close to 1 so that it would favour the end of the list if it chose the
        // slot. The fallback still returns the first one left, and the draw is used up even when
        // no slot is free.
        NextDraws({0.99f});
        int slot = -1;
        EXPECT_EQ(DrawsOf([&] { slot = GetBestBattleSlot(each.Melee, each.Free); }), each.Draws);
        EXPECT_EQ(slot, each.Slot);
    }
}

TEST_F(WorldRulesTest, AnUnbeatenBossIsAWallAsHighAsItsLevelIsRound) {
    // Divisibility counts, not height: 1750 and 5250 share the factor 360, and 2000 and 8000 share
    // 1200. A level that is not round, such as 251, gets 1, which leaves the health as it is.
    for (const auto& [kind, level, factor] : std::vector<std::tuple<AreaType, int, int>>{
             {AreaType::Dungeon, 50, 5},
             {AreaType::Stage, 50, 2},
             {AreaType::Stage, 300, 4},
             {AreaType::Stage, 250, 6},
             {AreaType::Stage, 450, 2},
             {AreaType::Stage, 500, 25},
             {AreaType::Stage, 1000, 50},
             {AreaType::Dungeon, 100, 10},
             {AreaType::Stage, 1600, 20},
             {AreaType::Stage, 1650, 5},
             {AreaType::Stage, 1750, 360},
             {AreaType::Stage, 2000, 1200},
             {AreaType::Stage, 2500, 2880},
             {AreaType::Stage, 5250, 360},
             {AreaType::Stage, 7000, 151200},
             {AreaType::Stage, 8000, 1200},
             {AreaType::Stage, 251, 1},
             {AreaType::Raid, 1501, 1},
         })
        EXPECT_EQ(BossHpFactor(kind, level), factor) << level;
}

} // namespace
} // namespace Ravelnor::CurrentGame
