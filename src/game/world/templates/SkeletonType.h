#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The body shape that a class asks of a race.
RAVELNOR_ENUM(SkeletonType, Null = 0, Normal = 10, Small = 20, Lean = 30, Tall = 40);

} // namespace Ravelnor::CurrentGame
