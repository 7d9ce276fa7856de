#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// What an icon shows. Boost and TemplateBoss are never assigned: an icon bound to a boss template keeps the kind it
/// had, and boosts show as upgrades.
RAVELNOR_ENUM(IconType, Hero = 0, Guardian = 1, Upgrade = 2, Quest = 3, Gear = 4, Boost = 5, IAP = 6, TemplateBoss = 7,
              Chest = 8);

} // namespace Ravelnor::CurrentGame
