#pragma once

#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"

namespace Ravelnor {

/// An amount for the showcases' lines: exact while it is short, and in the game's own short form beyond.
inline std::string Figure(double value) {
    constexpr double LongestExact = 1e9;
    return value < LongestExact ? Utilities::GroupedText(value)
                                : Utilities::DoubleExtensions::ToStringShort(value, false);
}

} // namespace Ravelnor
