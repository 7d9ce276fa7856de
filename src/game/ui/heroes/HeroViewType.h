#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The tabs of the hero list: the party, the heroes waiting in reserve, and those found but not yet hired.
RAVELNOR_ENUM(HeroViewType, Active = 1, Reserve = 2, Recruit = 3);

} // namespace Ravelnor::CurrentGame
