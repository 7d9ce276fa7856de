#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Small text helpers. Letter case is that of ASCII, and nothing depends on the locale.

namespace Ravelnor::Engine {

std::string ToLower(std::string_view text);
bool Contains(std::string_view text, std::string_view part);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string_view Trim(std::string_view text);

/// The pieces between separators, empty ones included. They point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);

/// The number that the whole text spells, if it spells a finite one.
std::optional<long long> ParseInteger(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

} // namespace Ravelnor::Engine
