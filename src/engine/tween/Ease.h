#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::Engine {

/// How a movement speeds up and slows down between its ends.
RAVELNOR_ENUM(Ease, Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
              InQuart, OutQuart, InOutQuart, InQuint, OutQuint, InOutQuint, InExpo, OutExpo, InOutExpo, InCirc, OutCirc,
              InOutCirc, InElastic, OutElastic, InOutElastic, InBack, OutBack, InOutBack, InBounce, OutBounce,
              InOutBounce);

/// How far along the movement is at t, exactly 0 at or before 0 and exactly 1 at or after 1.
/// An overshoot other than 0 replaces the usual one of a back ease, or the amplitude of an elastic one.
float Evaluate(Ease ease, float t, float overshoot = 0);

} // namespace Ravelnor::Engine
