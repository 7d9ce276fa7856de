#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The tabs of the store. Misc has no button, and leaves the rows as they were.
RAVELNOR_ENUM(StoreViewType, All = 1, Boosts = 2, Gems = 3, Misc = 4, PortalCoins = 5, Packages = 6);

} // namespace Ravelnor::CurrentGame
