/*
 * Passes each stat of CostInfo to Fields under its own name; a stat added to the struct must be
 * added here too.
 */
#include "framework/gamesystems/levelers/CostInfo.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

void CostInfo::Describe(Fields& fields) {
    fields("levelUpCosts", LevelUpCosts)("activateCost", ActivateCost)("levelUpInstantCost", LevelUpInstantCost);
    fields("boostCost", BoostCost)("reactivateCost", ReactivateCost)("levelUpTimeCost", LevelUpTimeCost);
    fields("coolDownTimeCost", CoolDownTimeCost)("premiumCost", PremiumCost);
}

} // namespace Ravelnor::GameSystems
