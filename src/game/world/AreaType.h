#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The kind of a location.
RAVELNOR_ENUM(AreaType, Null = 0, Stage = 10, Dungeon = 20, Raid = 30, PvP = 40, Challenge = 50);

/// A location's id tells its kind: it contains "areas", "aread", "arear", "areapvp" or "areachall", in any case.
AreaType AreaTypeOf(std::string_view locationId);

/// The length of one boss cycle; 0 for a kind that has none.
int LevelsPerArea(AreaType type);

} // namespace Ravelnor::CurrentGame
