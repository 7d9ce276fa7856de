#pragma once

namespace Ravelnor::Utilities {

/// To whole numbers an exact half goes to the even neighbour; to one or two decimals it goes toward zero.
double RoundToDecimals(double value, int decimals);

/// An amount as a record holds it: with one decimal.
inline double RoundForSave(double value) {
    return RoundToDecimals(value, 1);
}
inline float RoundForSave(float value) {
    return static_cast<float>(RoundToDecimals(value, 1));
}

} // namespace Ravelnor::Utilities
