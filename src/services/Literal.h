#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Services {

/// A value on its way out of the game, already spelt as a JSON literal. Whatever a text holds, it stays one text when
/// it is put into a script or a line of a log.
class Literal {
public:
    Literal(std::nullptr_t = nullptr) : json("null") {}
    Literal(bool value) : json(value ? "true" : "false") {}
    Literal(int value) : json(std::to_string(value)) {}
    Literal(std::int64_t value) : json(std::to_string(value)) {}
    Literal(double value);
    Literal(std::string_view text);
    Literal(const std::string& text) : Literal(std::string_view(text)) {}
    Literal(const char* text) : Literal(std::string_view(text)) {}

    const std::string& Text() const { return json; }

private:
    std::string json;
};

/// The named values of an event.
using Parameters = std::vector<std::pair<std::string, Literal>>;

/// As a JSON object.
std::string ObjectText(const Parameters& parameters);

/// Separated by commas, as the arguments of a call.
std::string ListText(const std::vector<Literal>& values);

} // namespace Ravelnor::Services
