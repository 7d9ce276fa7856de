#include "framework/utilities/Rounding.h"

#include <cmath>

namespace Ravelnor::Utilities {

/// From here on a double has no fraction, and scaling it could overflow.
constexpr double AlwaysWhole = 0x1p52;

double RoundToDecimals(double value, int decimals) {
    if (!(std::abs(value) < AlwaysWhole))
        return value;
    const double scale = std::pow(10.0, decimals);
    const double scaled = value * scale;
    const double whole = decimals == 0 ? std::nearbyint(value)
                         : value >= 0  ? std::ceil(scaled - 0.5)
                                       : std::floor(scaled + 0.5);
    return whole == 0 ? 0 : whole / scale; // never the negative zero, which prints with its sign
}

} // namespace Ravelnor::Utilities
