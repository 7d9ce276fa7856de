/*
 * Computes prices and stats from a level, a base level, an authored base value and a stat code.
 * The growth formulas are stacked: an exponential, then a linear part, then a late boost, and last
 * the cut of small fractions. Others use the sums and curves of ConstantsManager, or return a
 * constant. They share one of two signatures so that a table can hold them, which is why many
 * leave parameters unnamed. The results depend on nothing but the arguments and constants.
 */
#include "game/world/Curves.h"

#include "game/world/ConstantsManager.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame::Curves {

namespace {

/// A steepening late in the game: from some levels above the base level on, one more factor every so many levels.
struct LateBoost {
    // Counted from the level after the base level, so with a base level of 1 the hero boost starts
    // at level 1002.
    int From;
    int Every;
    double Factor;
};
constexpr LateBoost HeroBoost{1000, 100, 10.75};
// A single-precision literal widened to double, so not exactly 2.08; dropping the suffix would
// shift the boosted prices slightly.
constexpr LateBoost WorldBoost{1000, 500, 2.08f};
constexpr LateBoost DungeonBoost{100, 10, 1.33};
constexpr LateBoost RaidBoost{10, 10, 2};

/// The price of each star is the sum of the whole numbers below its entry.
using StarPrices = std::array<int, 6>;
constexpr StarPrices HeroStarPrices{150, 400, 700, 1500, 3000, 4000};
constexpr StarPrices GuardianStarPrices{500, 1250, 2500, 4500, 7000, 10000};

constexpr std::array GearStarMultiples{2, 4, 6, 8, 12, 30};

constexpr double WholeNumbersBelow = 1000;
constexpr double GuardianBonusPerLevel = 1.3f - 1; // in single precision, a little under 0.3
constexpr double MaxGuardianBonus = 22;

constexpr double UniqueGrowthSlow = 1.01;
constexpr double UniqueGrowthScoped = 1.05;
constexpr double UniqueGrowth = 1.1;

/// Small amounts are shown in full, so they have no fraction.
double wholeWhenSmall(double value) {
    // Cuts toward zero and never rounds up: 999.9 becomes 999, while 1000.5 stays as it is.
    return value < WholeNumbersBelow ? std::trunc(value) : value;
}

double exponential(double rate, int level, double baseValue) {
    return std::pow(rate, level) * baseValue;
}

/// The linear part makes every early level worth something.
double growth(double rate, int level, double baseValue) {
    // The added part does not scale with the base value: rate 1.05, level 10 and base 10 give
    // 16.29 + 20 = 36.29.
    return exponential(rate, level, baseValue) + 2.0 * level;
}

double boostedGrowth(double rate, const LateBoost& boost, int level, int baseLevel, double baseValue) {
    double value = growth(rate, level, baseValue);
    // The cast comes first so that the subtraction cannot overflow an int. With HeroBoost and base
    // level 1, level 1001 gives -1 and no factor, level 1002 gives 0 and one factor, and level
    // 1102 gives 100 and two.
    const double levelsBeyond = static_cast<double>(level) - baseLevel - 1 - boost.From;
    if (levelsBeyond >= 0)
        value *= std::pow(boost.Factor, std::floor(levelsBeyond / boost.Every) + 1);
    // Cut only after the boost, so that the factors multiply the exact value.
    return wholeWhenSmall(value);
}

double starPrice(const StarPrices& prices, int star) {
    // A hero's first star costs 1 + 2 + ... + 149 = 11175. Outside 1 to 6 the star number itself
    // comes back, so star 0 costs 0.
    return star >= 1 && star <= Count(prices) ? ConstantsManager::Sum(1, At(prices, star - 1)) : star;
}

/// A base below 2 is a multiplier, of which only the bonus part grows. Any other is an amount and grows as a whole.
double scaledBonus(double baseValue, double factor) {
    // With a factor of 3, a multiplier of 1.5 becomes 0.5 * 3 + 1 = 2.5, and an amount of 20
    // becomes 60. A factor of 1 leaves both as they are.
    return baseValue < 2 ? ConstantsManager::StandardLinearCurve(factor, baseValue) : factor * baseValue;
}

bool isResistance(StatCode code) {
    // Relies on the enum's order: the resistance codes must stay together between these two.
    return code >= StatCode::ResistanceLight && code <= StatCode::ResistanceBludgeoning;
}

} // namespace

double heroCostCurve(int level, int baseLevel, double baseValue, StatCode) {
    return boostedGrowth(HeroCostRateOfGrowth, HeroBoost, level, baseLevel, baseValue);
}

double heroStatCurve(int level, int, double baseValue, StatCode) {
    return wholeWhenSmall(growth(HeroStatRateOfGrowth, level, baseValue));
}

// The authored value of a hero's price is a level on the curve of its currency.
double heroActivateCurve(int, int, double baseValue, StatCode code) {
    // An authored 20 in gold is priced as level 20 with base 1: 3.87 + 40, cut to 43.
    if (code == StatCode::Gold)
        return heroCostCurve(ToInt(baseValue), 0, 1, code);
    // Here the authored value is the end of a sum: 10 costs 1 + ... + 9 = 45. Other currencies
    // give 0.
    return code == StatCode::ExtraCurrency1 ? ConstantsManager::Sum(1, baseValue) : 0;
}

double worldCostCurve(int level, int baseLevel, double baseValue, StatCode) {
    return boostedGrowth(HeroCostRateOfGrowth, WorldBoost, level, baseLevel, baseValue);
}

double worldStatCurve(int level, int baseLevel, double baseValue, StatCode code) {
    return heroStatCurve(level, baseLevel, baseValue, code);
}

double dungeonCostCurve(int level, int baseLevel, double baseValue, StatCode) {
    // Uses the slower stat rate for a cost; the boost makes up for it early, at 101 levels above
    // the base level and every 10 after.
    return boostedGrowth(HeroStatRateOfGrowth, DungeonBoost, level, baseLevel, baseValue);
}

double dungeonStatCurve(int level, int, double baseValue, StatCode) {
    return level * baseValue;
}

double raidCostCurve(int level, int baseLevel, double baseValue, StatCode) {
    // With base level 1 the price doubles at level 12 and again at level 22.
    return boostedGrowth(HeroCostRateOfGrowth, RaidBoost, level, baseLevel, baseValue);
}

double raidStatCurve(int level, int, double baseValue, StatCode) {
    return level * baseValue;
}

double guardianCostCurve(int level, int, double baseValue, StatCode) {
    const double cost = ConstantsManager::Sum(1, 10.0 * level + 40) * baseValue;
    // The division is between whole numbers, so the extra factor jumps every ten levels: level 10
    // costs 9730 * 2.5 = 24325 times the base value, and level 19 still has a single 2.5.
    return level >= 10 ? cost * std::pow(2.5, level / 10) : cost;
}

double abilityCostCurve(int level, int, double baseValue, StatCode) {
    // At level 4 the sum ends below 32 + 300 = 332, which gives 54946 times the base value. At
    // most levels the end is not a whole number.
    return baseValue * ConstantsManager::Sum(1, std::pow(level, 2.5) + 300);
}

double abilityStatCurve(int level, int, double baseValue, StatCode) {
    // Level 1 gives exactly the base value; level 0 would give less.
    return exponential(1.05, level - 1, baseValue);
}

double abilityStatCurveCostsOnly(int level, int, double baseValue, StatCode) {
    // Shrinks by 5% a level: a base of 100 is 90.25 at level 3.
    return exponential(0.95, level - 1, baseValue);
}

double essenceUpgradeCostCurve(int level, int, double baseValue, StatCode) {
    return ConstantsManager::EssenceCostCurve(level, baseValue);
}

double essenceUpgradeStatCurve(int level, int, double baseValue, StatCode) {
    // Level 0 gives 1, a neutral multiplier, whatever the base value is.
    return ConstantsManager::StandardLinearCurve(level, baseValue);
}

double heroesPrestigeCostCurveStars(int level, int, double, StatCode) {
    return starPrice(HeroStarPrices, level);
}

double heroesPrestigeStatCurveStars(int level, int, double, StatCode) {
    return std::pow(ConstantsManager::BaseHeroStarsStatMultiple, level);
}

double heroesPrestigeCostCurveRank(int level, int, double baseValue, StatCode) {
    return ConstantsManager::ShardCostCurve(level, baseValue);
}

double heroesPrestigeStatCurveRank(int level, int, double, StatCode) {
    // The authored base value is ignored, so rank 0 gives exactly 1.
    return exponential(ConstantsManager::HeroRankPowerIncrease, level, 1);
}

double guardianPrestigeCostCurveStars(int level, int, double, StatCode) {
    return starPrice(GuardianStarPrices, level);
}

double guardianPrestigeStatCurveStars(int, int, double, StatCode) {
    return 1;
}

double raidPrestigeStatCurveRank(int, int, double, StatCode) {
    return 1;
}

double gearPrestigeStatCurveStars(int level, int, double baseValue, StatCode) {
    const bool hasStars = level >= 1 && level <= Count(GearStarMultiples);
    // No stars, or more than the table has, means a factor of 1. Three stars turn 1.5 into 0.5 * 6
    // + 1 = 4, and 20 into 120.
    return scaledBonus(baseValue, hasStars ? At(GearStarMultiples, level - 1) : 1);
}

double gearUniquePrestigeStatCurveStars(int, int, double, StatCode) {
    return 1;
}

double enemyPrestigeStatCurveStars(int, int, double, StatCode) {
    return 1;
}

double defaultCostCurve(int level, int, double baseValue, StatCode) {
    // Has no linear part, unlike the hero curves, so a base value of 0 stays 0 at every level.
    return wholeWhenSmall(exponential(HeroCostRateOfGrowth, level, baseValue));
}

double defaultStatCurve(int level, int, double baseValue, StatCode) {
    return wholeWhenSmall(exponential(HeroStatRateOfGrowth, level, baseValue));
}

double guardianUnlockableStatCurve(int level, int, double baseValue, StatCode, const AttributeList&) {
    // Level 1 gives the base value. A base of 2 meets the cap at level 68.
    return std::min(MaxGuardianBonus, GuardianBonusPerLevel * (level - 1) + baseValue);
}

double gearUnlockableStatCurve(int level, int, double baseValue, StatCode, const AttributeList&) {
    // Level 0 counts as level 1, otherwise an amount would drop to 0 and a multiplier to 1.
    return scaledBonus(baseValue, level == 0 ? 1 : level);
}

double gearUniqueUnlockableStatCurve(int level, int baseLevel, double baseValue, StatCode code,
                                     const AttributeList& attributes) {
    if (isResistance(code))
        return baseValue;
    // Levels 0 and 1 both give the plain base value; without the check, level 0 would get an
    // exponent of -1 and fall below it.
    const int levelsGained = level == 0 ? 0 : level - 1;
    switch (code) {
    case StatCode::CoolDownTime:
    case StatCode::BonusRageProduction:
    case StatCode::BonusOfflineStagingPercentage: return baseValue;
    case StatCode::CritDamageBonus:
    // Grows as a whole even below 2, without scaledBonus: 1.5 at level 11 is 1.5 * 1.01^10, about
    // 1.66.
    case StatCode::BonusGameSpeed: return exponential(UniqueGrowthSlow, levelsGained, baseValue);
    case StatCode::Null:
    case StatCode::MaxLevel:
    case StatCode::MaxRank: return gearUnlockableStatCurve(level, baseLevel, baseValue, code, attributes);
    default:
        // A bonus limited by either attribute grows by 5% a level instead of 10%. At level 3, a
        // multiplier of 1.5 becomes 0.5 * 1.21 + 1 = 1.605 without a limit, and about 1.551 with
        // one.
        const bool isScoped =
            HasName(attributes, AttributeName::BonusAgainst) || HasName(attributes, AttributeName::BonusFor);
        return scaledBonus(baseValue, std::pow(isScoped ? UniqueGrowthScoped : UniqueGrowth, levelsGained));
    }
}

} // namespace Ravelnor::CurrentGame::Curves
