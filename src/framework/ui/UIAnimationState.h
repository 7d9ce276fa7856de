#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::UI {

/// Where an element stands in its show and hide cycle. Views count Shown, Showing and Idling as visible.
RAVELNOR_ENUM(UIAnimationState, Shown = 0, Showing = 1, Hidden = 2, Hiding = 3, Idling = 4, Default = 5);

} // namespace Ravelnor::UI
