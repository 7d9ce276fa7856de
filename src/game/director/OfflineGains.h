#pragma once

#include "engine/core/DateTime.h"
#include "game/Rules.h"

#include <functional>

namespace Ravelnor::CurrentGame {

/// The boosts to offline gains that ran out while the player was away. Each counts for the share of the absence that
/// it covered. The timers' catch-up notes them, and the next payment uses them up.
struct ExpiredOfflineBoosts {
    struct Boost {
        DateTime EndTime; ///< unset for none
        float Multiple = 0;
    };
    Boost GoldPercentage;
    Boost StagingPercentage;
    Boost StagingSpeed;
};

/// The global bonuses to offline gains, as factors.
struct OfflineBonuses {
    double GoldPercentage = 1;
    double GoldHours = 1;
    double StagingPercentage = 1; ///< on the stage cap
    double StagingSpeed = 1;
    double StagingHours = 1;
};

/// All that the gains depend on.
struct Absence {
    DateTime From;
    DateTime Until;
    int Stage = 0;
    double HighestStage = 0;
    OfflineBonuses Bonuses;
    ExpiredOfflineBoosts ExpiredBoosts;
    std::function<double(int stage)> StageReward;
};

/// What the party earned while the player was away, with the figures that the dialog explains it by.
struct OfflineGains {
    double Seconds = 0; ///< the whole absence, however much of it pays; negative when the clock was set back
    double Gold = 0;
    int Stages = 0;
    double StagesPerHour = 0;
    double MaxStageAllowed = 0;
    bool ReachedMaxAllowedStageAllowedBonus = false; ///< more bonus would not raise the stage cap
    OfflineBonuses Bonuses;                          ///< with the expired boosts' shares

    static OfflineGains For(const Absence& absence);
};

} // namespace Ravelnor::CurrentGame
