#pragma once

#include "game/world/units/UnitRecipe.h"

namespace Ravelnor::CurrentGame {

/// Draws a face, and adds it with the gear's and the race's pieces to what the unit already wears.
void DressUnit(Leveler& unit, const UnitRecipe& recipe);

/// Gives a unit that has no skeleton yet its body and its basic attack. The result is how many of the weapon's and the
/// class's casts fly, each of which marks the unit as a projectile thrower.
int BuildFigure(Leveler& unit, const UnitRecipe& recipe);

} // namespace Ravelnor::CurrentGame
