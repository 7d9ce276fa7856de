#pragma once

#include "game/world/units/UnitRecipe.h"

namespace Ravelnor::CurrentGame {

/// Draws a face, and adds it with the gear's and the race's pieces to what the unit already wears.
void DressUnit(Leveler& unit, const UnitRecipe& recipe);

/// Gives a unit that has no skeleton yet its body and its basic attack. True if that attack is a projectile.
bool BuildFigure(Leveler& unit, const UnitRecipe& recipe);

} // namespace Ravelnor::CurrentGame
