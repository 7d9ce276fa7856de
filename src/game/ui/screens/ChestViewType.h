#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::CurrentGame {

/// The two pages of the chest screen: the list of chests, and one chest being opened.
RAVELNOR_ENUM(ChestViewType, Main = 1, Open = 2);

} // namespace Ravelnor::CurrentGame
