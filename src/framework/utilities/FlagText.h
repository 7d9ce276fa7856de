#pragma once

#include <optional>
#include <string_view>

// Yes and no as the stored settings and the portal's page spell them.

namespace Ravelnor::Utilities {

constexpr std::string_view FlagText(bool value) {
    return value ? "True" : "False";
}

/// "true" or "false", whatever the letter case and the blanks around it. Nothing for any other text.
std::optional<bool> ParseFlag(std::string_view text);

/// A stored text that is neither counts as absent.
bool GetStoredFlag(std::string_view key, bool fallback);
void SetStoredFlag(std::string_view key, bool value);

} // namespace Ravelnor::Utilities
