/*
 * Works out what an absence earned from the Absence record alone. The seconds away are first cut
 * to a paid window for gold and another for stages, and the expired boosts are shared out over
 * those windows. Stages are counted next, and gold comes last because its rate depends on the
 * stage reached.
 */
#include "game/director/OfflineGains.h"

#include "game/world/constants/GameConstants.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double SecondsPerHour = 3600;
constexpr double MaxSharedMultiple = 10;

/// The factor of a boost that ran for only a part of the seconds that are paid.
double getPercentageOfBonus(const ExpiredOfflineBoosts::Boost& boost, DateTime from, double secondsPaid) {
    if (!boost.EndTime.IsSet())
        return 1;
    const double boostSeconds = std::max(0.0, boost.EndTime.SecondsSince(from));
    // This also catches a window of 0, so the division below never has a zero divisor.
    if (boostSeconds >= secondsPaid)
        return boost.Multiple;
    // A boost of 2 that ended 1 hour into 4 paid hours gives 0.25 * (2 - 1) + 1 = 1.25. One that
    // ended before the absence began gives 1.
    return std::min(MaxSharedMultiple, boostSeconds / secondsPaid * (boost.Multiple - 1.0f) + 1);
}

int stagesCleared(const OfflineGains& gains, int stage, double seconds) {
    // Without the first test, a cap of 110 at stage 115 would give -5 stages.
    if (gains.MaxStageAllowed <= stage || seconds <= 0)
        return 0;
    // The rounding lets 2.97 stages count as 3.0.
    const double toOneDecimal = std::nearbyint(seconds / SecondsPerHour * gains.StagesPerHour * 10) / 10;
    return ToInt(std::min(toOneDecimal, std::trunc(gains.MaxStageAllowed) - stage));
}

} // namespace

OfflineGains OfflineGains::For(const Absence& absence) {
    using Constants = GameConstants;
    const OfflineBonuses& bonuses = absence.Bonuses;

    OfflineGains gains;
    gains.Seconds = absence.Until.SecondsSince(absence.From);
    const double goldWindow =
        std::min(gains.Seconds, bonuses.GoldHours * Constants::MaxOfflineGoldHours * SecondsPerHour);
    const double stagingWindow =
        std::min(gains.Seconds, bonuses.StagingHours * Constants::MaxOfflineStagingHours * SecondsPerHour);

    // For an empty window getPercentageOfBonus would return the whole multiple, so no boost counts
    // unless both windows have some time in them.
    const ExpiredOfflineBoosts boosts =
        goldWindow > 0 && stagingWindow > 0 ? absence.ExpiredBoosts : ExpiredOfflineBoosts{};
    const double goldBoost = getPercentageOfBonus(boosts.GoldPercentage, absence.From, goldWindow);
    const double capBoost = getPercentageOfBonus(boosts.StagingPercentage, absence.From, stagingWindow);
    const double speedBoost = getPercentageOfBonus(boosts.StagingSpeed, absence.From, stagingWindow);
    // The sums below start from the unboosted bonuses, since they multiply by the boost factors
    // themselves.
    gains.Bonuses = bonuses;
    gains.Bonuses.GoldPercentage *= goldBoost;
    gains.Bonuses.StagingPercentage *= capBoost;
    gains.Bonuses.StagingSpeed *= speedBoost;

    const double capByBonus =
        absence.HighestStage * (capBoost * (bonuses.StagingPercentage * Constants::MaxOfflineStagingPercentage));
    const double ceiling = absence.HighestStage * Constants::MaxAllowedStageAllowedBonus;
    gains.ReachedMaxAllowedStageAllowedBonus = capByBonus > ceiling;
    gains.MaxStageAllowed = std::min(capByBonus, ceiling);
    gains.StagesPerHour = speedBoost * (bonuses.StagingSpeed * Constants::OfflineStagesPerHour);
    gains.Stages = stagesCleared(gains, absence.Stage, stagingWindow);

    const double perStage =
        absence.StageReward(absence.Stage + gains.Stages) * Constants::MaxOfflineGoldPercentageMobile;
    const double gold = goldBoost * (goldWindow / Constants::SecondsPerStage * perStage * bonuses.GoldPercentage);
    // A fraction of a gold piece pays 1, and a negative window pays nothing.
    gains.Gold = gold > 0 ? std::ceil(gold) : 0;
    return gains;
}

} // namespace Ravelnor::CurrentGame
