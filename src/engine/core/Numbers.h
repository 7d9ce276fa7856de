#pragma once

#include <limits>

namespace Ravelnor::Engine {

/// The one way from a floating-point number to an integer: toward zero, saturating, and 0 for NaN.
template <class Integer>
constexpr Integer SaturatingCast(double value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Integer>(value);
}

constexpr int ToInt(double value) {
    return SaturatingCast<int>(value);
}

/// The size of a list, as the signed number that the rules count in.
template <class List>
int Count(const List& list) {
    return static_cast<int>(list.size());
}

constexpr float Pi = 3.14159265358979f;
constexpr float RadiansPerDegree = Pi / 180;

} // namespace Ravelnor::Engine
