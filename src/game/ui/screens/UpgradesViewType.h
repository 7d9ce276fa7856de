#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The filters of the upgrades view, by the kind of upgrade that each one lists.
RAVELNOR_ENUM(UpgradesViewType, All = 1, Offense = 2, Defense = 3, Economic = 4, Misc = 5);

} // namespace Ravelnor::CurrentGame
