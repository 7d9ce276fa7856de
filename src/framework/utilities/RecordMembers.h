#pragma once

#include "engine/Engine.h"
#include "engine/core/Json.h"

#include <optional>
#include <stdexcept>

namespace Ravelnor::Utilities {

class RecordMembers;

/// A saved text is not the JSON of the record that it should be.
class RecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class T>
concept SavedRecord = requires(T& record, RecordMembers& members) {
    record.Describe(members);
};

/// A member that reads and writes its own JSON: one whose kind is only known once it has been read.
template <class T>
concept OwnJsonForm = requires(T& value, const T& constant, const Engine::Json& json) {
    value.ReadJson(json);
    { constant.JsonText() } -> std::convertible_to<std::string>;
};

/// The list of a saved record's members with their JSON names. Writing and reading both work from this one list.
///
///     struct SavedLoadout {
///         std::optional<std::string> Id;
///         std::optional<std::vector<SavedLoadoutHeroInfo>> HeroInfo;
///         void Describe(RecordMembers& members) { members("0", Id)("1", HeroInfo); }
///     };
///
/// A member can be:
/// - bool, int, int64, float, double, an enumeration (as its number) or a DateTime (as ISO 8601 text). It is left out
///   at 0 or false, so that must be its initial value in the struct;
/// - a std::string, or a std::vector of members, written even when empty;
/// - a record, left out when all its members are;
/// - a type of OwnJsonForm, always written;
/// - a std::optional of any of these, written exactly when it holds a value.
///
/// Reading is strict. Unknown members and nulls, also those in lists, are passed over; a value of the wrong type, or a
/// number that does not fit, throws RecordError.
class RecordMembers {
public:
    template <class T>
    RecordMembers& operator()(std::string_view name, T& value) {
        return text && isLeftOut(value) ? *this : Always(name, value);
    }

    /// A member that is written even at 0, and as null when it is absent.
    template <class T>
    RecordMembers& Always(std::string_view name, T& value) {
        if (text)
            writeMember(name, value);
        else if (const Json* member = find(name))
            read(*member, value);
        return *this;
    }

    /// A text that is left out when it is empty.
    RecordMembers& UnlessEmpty(std::string_view name, std::string& value);

    /// A date and time on the device's own clock. Every other DateTime is universal time.
    RecordMembers& Local(std::string_view name, DateTime& value);

    /// The JSON of a record, or of any other kind of member, on one line.
    template <class T>
    static std::string ToJson(const T& value) {
        std::string json;
        RecordMembers(&json, nullptr, 0).write(const_cast<T&>(value)); // the list only hands out what is then read
        return json;
    }

    /// Fills a record, or any other kind of member, from JSON. False, and nothing changes, for a JSON null.
    template <class T>
    static bool FromJson(std::string_view json, T& value) {
        return parse(json, &value, [](const Json& root, void* target) {
            RecordMembers(nullptr, nullptr, 0).read(root, *static_cast<T*>(target));
        });
    }

private:
    RecordMembers(std::string* output, const Json* input, int nesting) : text(output), object(input), depth(nesting) {}

    template <class T>
    static bool isLeftOut(const T& value) {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T> || std::is_same_v<T, DateTime>)
            return value == T{};
        else
            return false;
    }
    template <class T>
    static bool isLeftOut(const std::optional<T>& value) {
        return !value;
    }

    template <class T>
    void writeMember(std::string_view name, T& value) {
        const std::size_t start = text->size();
        writeName(name);
        const std::size_t valueStart = text->size();
        write(value);
        if (SavedRecord<T> && text->compare(valueStart, std::string::npos, "{}") == 0)
            text->resize(start);
    }
    void writeName(std::string_view name);
    void write(bool value);
    void write(int value);
    void write(std::int64_t value);
    void write(float value);
    void write(double value);
    void write(const std::string& value);
    void write(DateTime value);
    template <class T>
    requires std::is_enum_v<T>
    void write(T value) { write(static_cast<int>(value)); }
    template <class T>
    void write(std::optional<T>& value) {
        if (value)
            write(*value);
        else
            *text += "null";
    }
    template <class T>
    void write(std::vector<T>& values) {
        *text += '[';
        for (T& value : values) {
            if (&value != values.data())
                *text += ',';
            write(value);
        }
        *text += ']';
    }
    template <SavedRecord T>
    void write(T& record) {
        *text += '{';
        record.Describe(*this);
        *text += '}';
    }
    template <OwnJsonForm T>
    void write(T& value) {
        *text += value.JsonText();
    }

    static bool parse(std::string_view json, void* target, void (*readRoot)(const Json&, void*));
    static std::vector<const Json*> elements(const Json& list);
    const Json* find(std::string_view name) const;
    RecordMembers enter(const Json& record) const;
    static void read(const Json& json, bool& value);
    static void read(const Json& json, int& value);
    static void read(const Json& json, std::int64_t& value);
    static void read(const Json& json, float& value);
    static void read(const Json& json, double& value);
    static void read(const Json& json, std::string& value);
    static void read(const Json& json, DateTime& value);
    template <class T>
    requires std::is_enum_v<T>
    void read(const Json& json, T& value) {
        int number = 0;
        read(json, number);
        value = static_cast<T>(number);
    }
    template <class T>
    void read(const Json& json, std::optional<T>& value) {
        value = T();
        read(json, *value);
    }
    template <class T>
    void read(const Json& json, std::vector<T>& values) {
        values.clear();
        for (const Json* element : elements(json))
            read(*element, values.emplace_back());
    }
    template <SavedRecord T>
    void read(const Json& json, T& record) {
        RecordMembers members = enter(json);
        record.Describe(members);
    }
    template <OwnJsonForm T>
    void read(const Json& json, T& value) {
        value.ReadJson(json);
    }

    std::string* text;  // while writing
    const Json* object; // while reading
    int depth;
};

} // namespace Ravelnor::Utilities
