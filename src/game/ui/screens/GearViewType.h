#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The filters of the gear screen. The names are the buttons'; each selects the items that carry one tag: Weapons the
/// dungeons' treasures, Armor the raids' and Misc the unique items.
RAVELNOR_ENUM(GearViewType, All = 1, Weapons = 2, Armor = 3, Misc = 4);

} // namespace Ravelnor::CurrentGame
