#pragma once

#include "engine/core/Enum.h"

#include <string>

namespace Ravelnor::GameSystems {

/// The verb on the button that buys or unlocks something.
RAVELNOR_ENUM(UnlockDisplayType, Unlock, Hire, Build, Buy, Upgrade, Train, LevelUp, SkillUp, Add, Use, Watch, Recruit);

namespace UnlockDisplayTypeConverter {

std::string ToString(UnlockDisplayType displayType);

}

} // namespace Ravelnor::GameSystems
