#include "engine/tween/Ease.h"

#include "engine/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <tweeny/easing.h>

namespace Ravelnor::Engine {

namespace {

constexpr float UsualOvershoot = 1.70158f;
constexpr float ElasticPeriod = 0.3f;

/// Going in and out, each half has only half the way and the time; these keep its swing about as large.
constexpr float InOutOvershootFactor = 1.525f;
constexpr float InOutPeriodFactor = 1.5f;

/// After Linear, the enumerators come in threes: one family's In, Out and InOut.
enum Form { In, Out, InOut, FormCount };

template <class Curve>
float plain(float t, float, bool) {
    return Curve::run(t, 0.0f, 1.0f);
}

// The library's back and elastic curves have a fixed overshoot, so these two are ours.
float backIn(float t, float overshoot, bool isHalf) {
    const float pull = (overshoot != 0 ? overshoot : UsualOvershoot) * (isHalf ? InOutOvershootFactor : 1);
    return t * t * ((pull + 1) * t - pull);
}

float elasticIn(float t, float amplitude, bool isHalf) {
    const float height = std::max(amplitude, 1.0f);
    const float period = ElasticPeriod * (isHalf ? InOutPeriodFactor : 1);
    return -height * std::exp2(10 * (t - 1)) * std::sin((t - 1) * 2 * Pi / period - std::asin(1 / height));
}

using Library = tweeny::easing;
constexpr std::array InCurves = {plain<Library::sinusoidalInEasing>,
                                 plain<Library::quadraticInEasing>,
                                 plain<Library::cubicInEasing>,
                                 plain<Library::quarticInEasing>,
                                 plain<Library::quinticInEasing>,
                                 plain<Library::exponentialInEasing>,
                                 plain<Library::circularInEasing>,
                                 elasticIn,
                                 backIn,
                                 plain<Library::bounceInEasing>};

} // namespace

float Evaluate(Ease ease, float t, float overshoot) {
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    if (ease == Ease::Linear)
        return t;

    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto curve = InCurves.at(index / FormCount);
    switch (index % FormCount) {
    case In: return curve(t, overshoot, false);
    case Out: return 1 - curve(1 - t, overshoot, false);
    default: return t < 0.5f ? curve(2 * t, overshoot, true) / 2 : 1 - curve(2 - 2 * t, overshoot, true) / 2;
    }
}

} // namespace Ravelnor::Engine
