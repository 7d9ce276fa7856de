#pragma once

#include "game/battle/combat/EffectKinds.h"

// How a unit's rage bar fills. A share is a fraction of the whole bar.

namespace Ravelnor::CurrentGame {

/// The seconds between two of the unit's basic attacks, also just after a recalculation has cleared that figure.
double SecondsPerAttack(Leveler& leveler);

/// For a basic attack (null) or an ability: the rarer it comes round, the more it gives.
double RageShareForActing(Leveler& leveler, const Unlockable* unlockable);

double RageShareForDamage(Leveler& leveler, double damage);

/// The share that is really gained, with the unit's effects, the global bonus and the help for a small roster.
double RageShareGained(double share, EffectKinds effects, double productionBonus, int countHeroesHasBeenActive);

/// A fallen unit keeps its rage down to the last quarter that it had passed.
double RageKeptAfterDeath(double rage);

} // namespace Ravelnor::CurrentGame
