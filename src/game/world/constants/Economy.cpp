/*
 * Computes the game's prices, rewards and limits. The curves build on Sum, which adds up a run of
 * numbers in closed form, and the star lookups share one range check. Most functions only
 * calculate; SetGemCostToReclaimShards also stores its price in the hero, where
 * GetGemCostToReclaimShards reads it back.
 */
#include "game/world/ConstantsManager.h"

#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

constexpr int MaxStars = 6;
constexpr double SecondsPerHour = 3600;

/// From this share of all shards on, taking a hero's shards back costs this many gems.
constexpr std::pair<float, double> RefundPrices[] = {
    {0.9f, 250}, {0.75f, 125}, {0.45f, 100}, {0.4f, 50}, {0.33f, 20}, {0.3f, 1},
};

double refundPriceForShare(double share) {
    for (const auto& [fromShare, gems] : RefundPrices)
        if (share >= fromShare)
            return gems;
    return 0;
}

// The order of the tests matters: 2000 is tried before 1000. Stages between 350 and 1000 keep the
// price as it is.
double scaledByProgress(double price, double highestStage) {
    if (highestStage <= 100)
        return price / 10;
    if (highestStage <= 150)
        return price / 5;
    if (highestStage <= 350)
        return price / 2;
    if (highestStage >= 2000)
        return price * 3;
    return highestStage >= 1000 ? price * 2 : price;
}

// Guards tables with one entry for each of 0 to 6 stars, so those need seven entries.
bool isStarCount(int stars) {
    return stars >= 0 && stars <= MaxStars;
}

} // namespace

// Adds start, start + 1 and so on while below end, which is itself left out: Sum(1, 5) has 4 terms
// and gives 4 + 6 = 10. The negated test also returns 0 when either bound is NaN.
double ConstantsManager::Sum(double start, double end) {
    if (!(start < end))
        return 0;
    const double terms = std::ceil(end - start);
    return terms * start + terms * (terms - 1) / 2;
}

// Level 1 costs 1 + 2 + 3 + 4 + 5 = 15. The base value is ignored.
double ConstantsManager::ShardCostCurve(int level, double) {
    return Sum(1, level + 5.0);
}

double ConstantsManager::ShardStatCurve(int level, double baseValue) {
    return level < MinStageForPrestige ? 0 : 3 * baseValue * Sum(1, level);
}

double ConstantsManager::EssenceCostCurve(int level, double baseValue) {
    return baseValue * Sum(1, 50.0 * level + 520);
}

double ConstantsManager::EssenceStatCurve(int level, double baseValue) {
    return level < MinStageForTrueDeath ? 0 : 2 * baseValue * Sum(1, level);
}

// Goes by the local date, so the event starts and ends at the player's own midnight.
bool ConstantsManager::IsShardEvent() {
    const DayOfWeek today = Time::LocalNow().Weekday();
    return today == DayOfWeek::Monday || today == DayOfWeek::Wednesday || today == DayOfWeek::Friday;
}

double ConstantsManager::GetTotalEssenceSpentOnUpgrades(LevelerBase& upgrade) {
    return upgrade.CostForMultipleLevelsGlobal(upgrade.CurrentLevel, 1).ValueComputedGlobal();
}

// Rounds up, so 2500 shards in all give 3 essence and even a single one gives 1.
double ConstantsManager::GetEssenceGainedFromTrueDeath(const LevelerList& heroes, double currentShards) {
    return std::ceil((GetTotalShardsSpentOnRank(heroes) + currentShards) / ShardsPerEssence);
}

double ConstantsManager::GetCostToLevelUpHero(Leveler& hero, int numberOfLevels) {
    return hero.CostForMultipleLevelsGlobal(numberOfLevels, 0).ValueComputedGlobal();
}

// Under two hours costs 75 gems, under four 150, and from four hours on 300.
double ConstantsManager::GetGemCostForOfflineGoldBonus(double offlineSeconds) {
    if (offlineSeconds < 2 * SecondsPerHour)
        return CostGemsForBonusOfflineGold / 4;
    return offlineSeconds < 4 * SecondsPerHour ? CostGemsForBonusOfflineGold / 2 : CostGemsForBonusOfflineGold;
}

double ConstantsManager::GetGemCostToReclaimShards(Leveler& hero) {
    return hero.CostInfo.PremiumCost->Value();
}

// The stored price only goes up here: with 100 stored, a new price of 50 still returns 100.
// Rounding up turns a tenth of 1 gem into 1. If both totals are 0 the share is NaN, which meets no
// limit and prices at 0.
double ConstantsManager::SetGemCostToReclaimShards(Leveler& hero, double totalForHero, double totalShards,
                                                   double highestStageReached) {
    const double price =
        std::ceil(scaledByProgress(refundPriceForShare(totalForHero / totalShards), highestStageReached));
    Stat& stored = *hero.CostInfo.PremiumCost;
    if (price <= stored.Value())
        return stored.Value();
    stored.SetValue(price, true, false);
    return price;
}

int ConstantsManager::GetMaxLevelForHeroStars(int stars) {
    return isStarCount(stars) ? At(MaxHeroLevelForStarCount, stars) : 0;
}

int ConstantsManager::GetMaxRankForHeroStars(int stars) {
    return isStarCount(stars) ? At(MaxHeroRankForStarCount, stars) : 0;
}

int ConstantsManager::GetMinimumLevelForGuardianAscension(int ascensionLevel) {
    return isStarCount(ascensionLevel) ? 10 * ascensionLevel : 0;
}

// Out of range this gives 1, whereas the minimum gives 0.
int ConstantsManager::GetMaximumLevelForGuardianAscension(int ascensionLevel) {
    constexpr std::array MaximumLevels{15, 25, 35, 45, 55, 65, 80};
    return isStarCount(ascensionLevel) ? At(MaximumLevels, ascensionLevel) : 1;
}

} // namespace Ravelnor::CurrentGame
