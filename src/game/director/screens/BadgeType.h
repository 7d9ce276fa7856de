#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The kinds of "new" marker. Their numbers are saved.
RAVELNOR_ENUM(BadgeType, Hero = 1, Upgrade = 2, Gear = 3, Portal = 4, Quest = 5, Shop = 6, Chest = 7);

} // namespace Ravelnor::CurrentGame
