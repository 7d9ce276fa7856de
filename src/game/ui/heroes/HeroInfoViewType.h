#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The tabs of the hero detail; the tab buttons pass these numbers.
RAVELNOR_ENUM(HeroInfoViewType, Info = 1, Stats = 2, Upgrades = 3, Abilities = 4, Evolve = 5);

} // namespace Ravelnor::CurrentGame
