#pragma once

#include "game/Rules.h"

// When each raid is open, and how hard it is at each rank.

namespace Ravelnor::CurrentGame {

struct RaidWindow {
    std::string_view RaidId;
    int SecondsLeft; ///< whole ones
};

/// The six raids take turns of two hours, twice a day, the same all over the world.
RaidWindow RaidWindowAt(DateTime utc);

/// The level at which the curves of a raid of 1 to 6 stars start.
int RaidBaseLevel(int stars, int rank);

} // namespace Ravelnor::CurrentGame
