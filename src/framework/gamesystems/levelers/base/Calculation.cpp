/*
 * Computes stats and costs for a level from base values, curves and the boost. A full
 * recalculation covers the level-up costs, then the stats, then the single costs, passing each
 * through calculateStatForLevel. Its event comes last, so that listeners find the new values
 * complete.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include <cmath>

namespace Ravelnor::GameSystems {

namespace {

constexpr int LowestBaseLevelThatCounts = 2;

/// The costs beside those of a level-up, in the order they are computed. Without a curve, one keeps its base value.
struct SingleCost {
    Ref<Stat> CostInfo::*Cost;
    Curve CurveInfo::*ByLevel;
};

constexpr SingleCost SingleCosts[] = {
    {&CostInfo::ReactivateCost, &CurveInfo::ReactivateCostCurve},
    {&CostInfo::BoostCost, &CurveInfo::BoostCostCurve},
    {&CostInfo::LevelUpInstantCost, &CurveInfo::LevelUpInstantCostCurve},
    {&CostInfo::LevelUpTimeCost, &CurveInfo::LevelUpTimeCostCurve},
    {&CostInfo::CoolDownTimeCost, nullptr},
    {&CostInfo::PremiumCost, nullptr},
};

} // namespace

void LevelerBase::calculateStatForLevel(int level, Stat& stat, const Curve& curve, bool isCost, bool) {
    // Costs and stats have separate base levels. A base of 3 turns level 5 into 8, while 0 or 1
    // shifts nothing.
    const int baseLevel = isCost ? BaseLevelForCurveCosts : BaseLevelForCurveStats;
    if (baseLevel >= LowestBaseLevelThatCounts)
        level = ToInt(static_cast<double>(level) + baseLevel);

    const bool followsCurve = curve && !stat.CurveDisabled;
    stat.SetValueComputed(followsCurve ? curve(level, baseLevel, stat.BaseValue, stat.Code()) : stat.BaseValue);
    // The old global value belongs to the earlier result. PriceAt sets a new one straight after
    // this call.
    stat.SetValueComputedGlobal(0, false, false);
    // A boost multiplies stats but not costs. By default nearbyint rounds halves to even, so 3 *
    // 1.5 gives 4 and 5 * 1.5 gives 8.
    if (IsBoosting && !isCost)
        stat.SetValueComputed(std::nearbyint(stat.ValueComputed() * BoostMultiple));
}

void LevelerBase::calculateStatsForCurrentLevel(const StatList& list, const Curve& curve, bool isCost, bool readOnly) {
    LevelerBase::SetCacheValid(false);
    // An index with a fresh size check copes with a list that changes length meanwhile, where an
    // iterator could dangle.
    for (std::size_t i = 0; i < list.size(); ++i) // a stat's listeners may run
        calculateStatForLevel(CurrentLevel, *list[i], curve, isCost, readOnly);
}

void LevelerBase::calculateLevelUpCostsAndStats(bool readOnly) {
    calculateStatsForCurrentLevel(CostInfo.LevelUpCosts, CurveInfo.CostCurve, true, readOnly);
    calculateStatsForCurrentLevel(Stats, CurveInfo.StatCurve, false, readOnly);
}

void LevelerBase::RecalculateAllStatsAndCostsForCurrentLevel(bool affectsGlobal, bool readOnly) {
    calculateLevelUpCostsAndStats(readOnly);
    const Curve none;
    // A cost that is absent or has no stat type is skipped.
    for (const SingleCost& single : SingleCosts)
        if (Stat* cost = (CostInfo.*single.Cost).Get(); cost && cost->StatType)
            calculateStatForLevel(CurrentLevel, *cost, single.ByLevel ? CurveInfo.*single.ByLevel : none, true,
                                  readOnly);
    OnStatsAndCostsRecalculated.Raise(*this, affectsGlobal);
}

} // namespace Ravelnor::GameSystems
