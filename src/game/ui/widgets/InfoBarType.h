#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// What a list row shows.
RAVELNOR_ENUM(InfoBarType, Hero = 0, Upgrade = 1, Boost = 2, IAP = 3, Item = 4);

} // namespace Ravelnor::CurrentGame
