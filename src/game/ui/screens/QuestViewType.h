#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The filters of the quest list: every quest, those of the heroes, of the worlds, and the game's own.
RAVELNOR_ENUM(QuestViewType, All = 1, Hero = 2, World = 3, Misc = 4);

} // namespace Ravelnor::CurrentGame
