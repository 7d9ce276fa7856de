/*
 * Searches, cuts and parses text given as string views, keeping no state between calls. Trim and
 * Split hand back views into the caller's text, which must outlive them, while ToLower and
 * ReplaceAll build new strings. The two parsers accept a text only when the number reaches its
 * last character.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Ravelnor::Engine {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower)
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
    return lower;
}

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // An empty search text is found at 0 without end, so it skips the loop and the text comes back
    // unchanged. What was put in is not searched again: "aaa" with "aa" made "b" gives "ba".
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view Blanks = " \t\r\n";
    const auto first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    for (auto at = text.find(separator); at != std::string_view::npos; at = text.find(separator)) {
        pieces.push_back(text.substr(0, at));
        text.remove_prefix(at + 1);
    }
    // The rest is a piece even when empty: "a," gives "a" and "", and an empty text gives one
    // empty piece.
    pieces.push_back(text);
    return pieces;
}

std::optional<long long> ParseInteger(std::string_view text) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto result = std::from_chars(text.data(), end, value);
    // Overflow and an empty text set ec, while "12x" stops at the x, short of the end.
    return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

std::optional<double> ParseNumber(std::string_view text) {
    // The browser's standard library has no from_chars for doubles. The program never leaves the C locale.
    const std::string terminated(text);
    char* end = nullptr;
    const double value = std::strtod(terminated.c_str(), &end);
    const bool whole = !text.empty() && end == terminated.c_str() + terminated.size();
    return whole && std::isfinite(value) ? std::optional(value) : std::nullopt;
}

} // namespace Ravelnor::Engine
