/*
 * Turns the text of an enumerator list into pairs of name and number, and answers lookups by
 * scanning them in order.
 */
#include "engine/core/Enum.h"

#include "engine/core/Strings.h"

namespace Ravelnor::Engine {

EnumTable::EnumTable(std::string_view enumerators) {
    int next = 0;
    for (std::string_view enumerator : Split(enumerators, ',')) {
        const std::vector<std::string_view> sides = Split(enumerator, '=');
        // A given value restarts the count: "A = 1, B, C = 10" yields 1, 2 and 10.
        if (sides.size() > 1)
            next = static_cast<int>(ParseInteger(Trim(sides[1])).value());
        // An empty name adds no entry and uses up no number.
        if (const std::string_view name = Trim(sides[0]); !name.empty())
            entries.push_back({name, next++});
    }
}

std::string_view EnumTable::NameOf(int value) const {
    // Where names share a number, the first listed wins.
    for (const Entry& entry : entries)
        if (entry.Value == value)
            return entry.Name;
    return {};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    for (const Entry& entry : entries)
        if (entry.Name == name)
            return entry.Value;
    return std::nullopt;
}

} // namespace Ravelnor::Engine
