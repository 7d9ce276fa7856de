#pragma once

#include <string>

// Plain numbers as text. The decimal separator is always a point, and the group separator a comma.

namespace Ravelnor::Utilities {

/// As few digits as are needed: at most 15 significant ones for a double, 7 for a float. "1.5", "1234", "1E+15".
std::string NumberText(double value);
std::string NumberText(float value);

/// A whole number with group separators, an exact half going away from zero. "1,234,568".
std::string GroupedText(double value);

/// At most two decimals and no leading zero. "4.99", "5", ".99".
std::string PriceText(double value);

} // namespace Ravelnor::Utilities
