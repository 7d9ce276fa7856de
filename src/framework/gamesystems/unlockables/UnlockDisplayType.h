#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace Ravelnor::GameSystems {

/// The verb on the button that buys or unlocks something. The button texts follow the numbers.
RAVELNOR_ENUM(UnlockDisplayType, Unlock = 0, Hire = 1, Build = 2, Buy = 3, Upgrade = 4, Train = 5, LevelUp = 6,
              SkillUp = 7, Add = 8, Use = 9, Watch = 10, Recruit = 11);

namespace UnlockDisplayTypeConverter {

std::string ToString(UnlockDisplayType displayType);

}

} // namespace Ravelnor::GameSystems
