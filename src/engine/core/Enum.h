#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

/// The names of an enumeration's values, by which content refers to them and from which display words are made.
class EnumTable {
public:
    struct Entry {
        std::string_view Name;
        int Value;
    };

    /// Reads the text of an enumerator list, "A = 1, B, C = 10", which must outlive the table.
    explicit EnumTable(std::string_view enumerators);

    const std::vector<Entry>& Entries() const { return entries; }

    /// Empty for a number that has no name.
    std::string_view NameOf(int value) const;
    std::optional<int> ValueOf(std::string_view name) const;

private:
    std::vector<Entry> entries;
};

template <class Enum>
std::string_view EnumName(Enum value) {
    return TableOf(value).NameOf(static_cast<int>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    const std::optional<int> value = TableOf(Enum{}).ValueOf(name);
    return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

} // namespace Ravelnor::Engine

/// Declares, at namespace scope, a scoped enumeration together with its table of names, so that they cannot drift.
/// Values, where given, are plain decimal numbers.
#define RAVELNOR_ENUM(Name, ...)                                                                                       \
    enum class Name { __VA_ARGS__ };                                                                                   \
    [[maybe_unused]] inline const ::Ravelnor::Engine::EnumTable& TableOf(Name) {                                       \
        static const ::Ravelnor::Engine::EnumTable table(#__VA_ARGS__);                                                \
        return table;                                                                                                  \
    }                                                                                                                  \
    static_assert(true)
