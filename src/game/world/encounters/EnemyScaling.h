#pragma once

#include "game/world/encounters/EncounterSite.h"

// What its location makes of an enemy that has been assembled and is not yet initialised.

namespace Ravelnor::CurrentGame {

/// Those of the area, and those of the world at this level.
void AddRequiredImmunities(Leveler& enemy, const EncounterSite& site);

/// Gives it its world's curves, its level, stars and rank, and the factors on its HP and damage.
void ScaleEnemy(Leveler& enemy, const EncounterSite& site);

/// The factor on the HP of a boss that has not been beaten: the rounder the level, the higher the wall.
int BossHpFactor(AreaType kind, int level);

} // namespace Ravelnor::CurrentGame
