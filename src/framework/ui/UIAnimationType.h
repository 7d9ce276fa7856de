#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::UI {

/// How an element comes and goes. The four moves name the direction of travel: a Left element enters from beyond the
/// right edge moving left, and leaves moving left.
RAVELNOR_ENUM(UIAnimationType, Left = 0, Right = 1, Up = 2, Down = 3, Scale = 4, Fade = 5, None = 6);

constexpr bool IsMove(UIAnimationType type) {
    return type == UIAnimationType::Left || type == UIAnimationType::Right || type == UIAnimationType::Up ||
           type == UIAnimationType::Down;
}

} // namespace Ravelnor::UI
