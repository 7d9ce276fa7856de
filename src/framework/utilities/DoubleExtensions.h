#pragma once

#include <string>

namespace Ravelnor::Utilities {

/// How a multiplier below 1 is shown: 0.8 is a 25% increase, a 20% decrease or actually 80%.
enum class PercentageShowType { Increase = 1, Decrease = 2, Actual = 3 };

/// The texts of the amounts that the player sees. Every number has one, also a negative, infinite or undefined one.
namespace DoubleExtensions {

/// "999", "1.23K", "45.6M", "7aa". The tier comes from the unrounded amount, so 999,999 is "1000K".
/// What is negative, or beyond the last tier, is "max".
std::string ToStringShort(double value, bool highPrecision = false);

/// Of a multiplier: 1.25 is "25%".
std::string ToStringPercent(double value, PercentageShowType percentageShowType);
std::string ToStringPercentHighPrecision(double value, PercentageShowType percentageShowType);

/// Of seconds: "1d 1h 1m 1s". Parts that are 0 are left out, so an hour is "1h ", with its blank.
std::string ToStringCountdown(double value);

/// "thousand", or "1.5 thousand".
std::string ToStringWord(double value, bool includeNumber);

/// How often it can be divided by 10 while it is 10 or more.
int CountZeros(double value);

} // namespace DoubleExtensions

/// The same in single precision, with suffixes of its own. What has no tier is written out whole.
namespace FloatExtensions {

std::string ToStringShort(float value);
std::string ToStringPercent(float value, PercentageShowType percentageShowType);
std::string ToStringCountdown(float value);

} // namespace FloatExtensions
} // namespace Ravelnor::Utilities
