/*
 * Converts a binding's argument text; text that does not fit leaves the value empty, and then
 * Actions sets no Call.
 */
#include "engine/canvas/Actions.h"

#include "engine/core/Strings.h"

#include <cmath>
#include <limits>

namespace Ravelnor::Engine {

void Actions::read(std::string_view text, std::optional<int>& value) {
    // With a 32-bit int, 3000000000 parses but does not survive the cast, so it is refused.
    if (const std::optional<long long> number = ParseInteger(text); number && *number == static_cast<int>(*number))
        value = static_cast<int>(*number);
}

void Actions::read(std::string_view text, std::optional<float>& value) {
    const std::optional<double> number = ParseNumber(text);
    // Tested before the cast, which is undefined beyond float's range, as for 1e39.
    if (number && std::abs(*number) <= std::numeric_limits<float>::max())
        value = static_cast<float>(*number);
}

void Actions::read(std::string_view text, std::optional<bool>& value) {
    if (text == "true" || text == "false")
        value = text == "true";
}

} // namespace Ravelnor::Engine
