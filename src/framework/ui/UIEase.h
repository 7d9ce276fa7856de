#pragma once

#include "engine/core/Enum.h"
#include "engine/tween/Ease.h"

namespace Ravelnor::UI {

/// The curve of an interface animation. From InSine to InOutBounce they are the usual easing curves; the values from
/// ButtonClick1 on name the special animations: the press feedback, the jump-out show and the idle pulses.
RAVELNOR_ENUM(UIEase, Linear = 0, InSine = 1, OutSine = 2, InOutSine = 3, InQuad = 4, OutQuad = 5, InOutQuad = 6,
              InCubic = 7, OutCubic = 8, InOutCubic = 9, InQuart = 10, OutQuart = 11, InOutQuart = 12, InQuint = 13,
              OutQuint = 14, InOutQuint = 15, InExpo = 16, OutExpo = 17, InOutExpo = 18, InCirc = 19, OutCirc = 20,
              InOutCirc = 21, InBack = 22, OutBack = 23, InOutBack = 24, InElastic = 25, OutElastic = 26,
              InOutElastic = 27, InBounce = 28, OutBounce = 29, InOutBounce = 30, ButtonClick1 = 31, ButtonClick2 = 32,
              ButtonClick3 = 33, JumpOut = 34, Highlight = 35, HighlightFaster = 36, HighlightSubtle = 37,
              ButtonClick4 = 38);

/// The tween curve of the same name. Linear and every special value ease linearly.
Engine::Ease ToTweenEase(UIEase ease);

} // namespace Ravelnor::UI
