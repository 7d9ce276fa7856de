/*
 * Keeps yes/no settings as text: writing uses the capitalised spelling and reading lowers the case
 * first, so what is stored parses back to the same value.
 */
#include "framework/utilities/FlagText.h"

#include "engine/core/StoredSettings.h"
#include "engine/core/Strings.h"

namespace Ravelnor::Utilities {

std::optional<bool> ParseFlag(std::string_view text) {
    const std::string word = Engine::ToLower(Engine::Trim(text));
    return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
}

bool GetStoredFlag(std::string_view key, bool fallback) {
    // A stored "1" or "yes" parses to nothing and so gives the fallback.
    return ParseFlag(Engine::StoredSettings::Current().GetString(key)).value_or(fallback);
}

void SetStoredFlag(std::string_view key, bool value) {
    Engine::StoredSettings::Current().SetString(key, std::string(FlagText(value)));
}

} // namespace Ravelnor::Utilities
