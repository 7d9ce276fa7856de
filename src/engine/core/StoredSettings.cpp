/*
 * Keeps settings as text by key; the typed getters parse that text and the typed setters format
 * into it. The changed flag gathers real differences, so that Save writes only when there are
 * some.
 */
#include "engine/core/StoredSettings.h"

#include "engine/core/Format.h"
#include "engine/core/Runtime.h"
#include "engine/core/Strings.h"

#include <cmath>
#include <limits>

namespace Ravelnor::Engine {

StoredSettings& StoredSettings::Current() {
    return Runtime::Current().GetHost().Settings;
}

void StoredSettings::DeleteKey(std::string_view key) {
    changed |= values.erase(std::string(key)) > 0;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = values.find(key);
    return found == values.end() ? std::string(fallback) : found->second;
}

int StoredSettings::GetInt(std::string_view key, int fallback) const {
    const auto number = ParseInteger(GetString(key));
    // The number must survive the cast to int: 3000000000 would become -1294967296, so the
    // fallback is given.
    return number && *number == static_cast<int>(*number) ? static_cast<int>(*number) : fallback;
}

float StoredSettings::GetFloat(std::string_view key, float fallback) const {
    const auto number = ParseNumber(GetString(key));
    // Magnitudes beyond float, such as 1e39, and NaN fail the comparison and give the fallback.
    return number && std::abs(*number) <= std::numeric_limits<float>::max() ? static_cast<float>(*number) : fallback;
}

void StoredSettings::SetString(std::string_view key, std::string value) {
    const auto [entry, added] = values.try_emplace(std::string(key));
    // A new key counts as a change even when its value is empty and so equals the fresh entry.
    changed |= added || entry->second != value;
    entry->second = std::move(value);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    SetString(key, Format("{}", value));
}

bool StoredSettings::Save() {
    // A failed write leaves the flag set, so the next Save tries again. With nothing to write the
    // result is true.
    changed = changed && !write(values);
    return !changed;
}

} // namespace Ravelnor::Engine
