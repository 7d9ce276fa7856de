#pragma once

#include "framework/gamesystems/stats/Stat.h"

namespace Ravelnor::GameSystems {

/// The stats that are a leveler's prices and times. Any of them may be missing.
struct CostInfo {
    StatList LevelUpCosts;  ///< one for each currency, the main one first; XP for what levels by experience
    Ref<Stat> ActivateCost; ///< in place of those while the leveler is inactive
    Ref<Stat> LevelUpInstantCost;
    Ref<Stat> BoostCost;
    Ref<Stat> ReactivateCost;
    Ref<Stat> LevelUpTimeCost;  ///< the seconds that a timed level-up takes
    Ref<Stat> CoolDownTimeCost; ///< the seconds between two uses: a unit's attack interval
    Ref<Stat> PremiumCost;      ///< its Value is a running price in gems, which the leveler saves

    void Describe(Fields& fields);
};

} // namespace Ravelnor::GameSystems
