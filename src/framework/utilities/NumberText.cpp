/*
 * Formats numbers to a fixed count of significant digits, or as whole numbers with commas.
 */
#include "framework/utilities/NumberText.h"

#include "engine/core/Format.h"

#include <cmath>

namespace Ravelnor::Utilities {
namespace {

constexpr int DoubleDigits = 15;
constexpr int FloatDigits = 7;

std::string generalText(double value, int significantDigits) {
    if (std::isnan(value))
        return "NaN";
    if (std::isinf(value))
        return value > 0 ? "Infinity" : "-Infinity";
    // Zero is handled apart so that negative zero does not come out as "-0".
    return value == 0 ? "0" : Engine::Format("{:.{}G}", value, significantDigits);
}

} // namespace

std::string NumberText(double value) {
    return generalText(value, DoubleDigits);
}

std::string NumberText(float value) {
    // Widened to double, 0.1f is about 0.100000001490116; seven digits hide that and give "0.1".
    return generalText(value, FloatDigits);
}

std::string GroupedText(double value) {
    if (!std::isfinite(value))
        return NumberText(value);
    const double whole = std::round(value);
    const std::string digits = Engine::Format("{:.0f}", std::abs(whole));
    std::string text = whole < 0 ? "-" : "";
    text.reserve(text.size() + digits.size() + digits.size() / 3);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever a multiple of three digits remains: in "1234567" before the 2
        // (six left) and the 5 (three left).
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += ',';
        text += digits[i];
    }
    return text;
}

std::string PriceText(double value) {
    const std::string text = NumberText(std::round(value * 100) / 100);
    return text.starts_with('0') ? text.substr(1) : text;
}

} // namespace Ravelnor::Utilities
