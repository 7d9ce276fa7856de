#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "engine/core/Enum.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/ContentReader.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Ravelnor::Engine {

/// The list of a component's or a record's fields. Loading, checking and cloning all work from this one list.
///
///     void Describe(Fields& fields) override {
///         fields("seconds", Seconds)("tint", Tint).Required("sprite", Sprite).Copied(hitsTaken);
///     }
///
/// A field can be:
/// - bool, int, int64, float, double, std::string, Vec2, Color, or a RAVELNOR_ENUM (by name);
/// - a Ref to a SceneObject or a component (by path); a `const T*` to an Asset (by name);
/// - a record: any default-constructible type with `void Describe(Fields&)`. If it also has
///   `void ReadShorthand(std::string_view, ContentReader&)`, content may give it as one text;
/// - a std::vector of fields. In a list of Refs, "Stats/*" stands for every child of Stats that has the component;
/// - a std::optional of a field, where absent differs from empty; a std::shared_ptr to one, of which a clone gets a
///   copy of its own.
///
/// The list must be the same for every object of a type.
class Fields {
public:
    Fields() { list.reserve(32); }

    /// A field that content may set and that a clone takes over.
    template <class T>
    Fields& operator()(std::string_view name, T& value) {
        return authored(name, value, false);
    }

    /// One that content must set.
    template <class T>
    Fields& Required(std::string_view name, T& value) {
        return authored(name, value, true);
    }

    /// Run-time state that a clone takes over but content cannot set. Any other copyable type is allowed here too.
    template <class T>
    Fields& Copied(T& value) {
        list.push_back({{}, &value, nullptr, copyErased<T>, false});
        return *this;
    }

    /// Empties the list, keeping its room, to describe another object with no new allocation.
    void Clear() { list.clear(); }

    /// Gives these fields the values of the same list made of another object.
    void CopyFrom(const Fields& source, const CloneMap& map) const {
        for (std::size_t i = 0; i < list.size(); ++i)
            list[i].Copy(list[i].Value, source.list.at(i).Value, map);
    }

    /// Reads one value of any of the kinds above.
    template <class T>
    static void Read(T& value, const Json& json, ContentReader& reader);

private:
    friend class ContentReader;

    struct Field {
        std::string_view Name;
        void* Value;
        void (*Read)(void* value, const Json&, ContentReader&);
        void (*Copy)(void* to, const void* from, const CloneMap&);
        bool IsRequired;
    };

    template <class T>
    Fields& authored(std::string_view name, T& value, bool required) {
        list.push_back({name, &value, readErased<T>, copyErased<T>, required});
        return *this;
    }
    template <class T>
    static void readErased(void* value, const Json& json, ContentReader& reader) {
        Read(*static_cast<T*>(value), json, reader);
    }
    template <class T>
    static void copyErased(void* to, const void* from, const CloneMap& map) {
        copy(*static_cast<T*>(to), *static_cast<const T*>(from), map);
    }
    template <class T>
    static void copy(T& to, const T& from, const CloneMap& map);
    template <class T>
    static Ref<T> pick(SceneObject& object);
    template <class T>
    static void readList(std::vector<T>& values, const Json& json, ContentReader& reader);

    /// An empty list for as long as it lives. The lists of the records inside a clone are kept from one copy to the
    /// next, one for each depth of nesting, so that a clone makes none.
    class Spare {
    public:
        Spare() : fields(take()) {}
        ~Spare() { giveBack(); }
        Spare(const Spare&) = delete;
        Spare& operator=(const Spare&) = delete;

        Fields& fields;

    private:
        static Fields& take();
        static void giveBack();
    };

    std::vector<Field> list;
};

template <class T, template <class...> class Template>
constexpr bool IsInstanceOf = false;
template <class... Arguments, template <class...> class Template>
constexpr bool IsInstanceOf<Template<Arguments...>, Template> = true;

template <class T>
concept DescribedRecord = requires(T& record, Fields& fields) {
    record.Describe(fields);
};

template <class T>
concept HasShorthand = requires(T& record, ContentReader& reader) {
    record.ReadShorthand(std::string_view(), reader);
};

template <class T>
void Fields::Read(T& value, const Json& json, ContentReader& reader) {
    if constexpr (std::is_enum_v<T>) {
        value = static_cast<T>(reader.ReadEnum(json, TableOf(T{})));
    } else if constexpr (std::is_pointer_v<T>) {
        using Kind = std::remove_const_t<std::remove_pointer_t<T>>;
        value = reader.IsNull(json) ? nullptr : &reader.Content.Get<Kind>(reader.Text(json));
    } else if constexpr (IsInstanceOf<T, Ref>) {
        using Target = std::remove_pointer_t<decltype(value.Get())>;
        value = reader.IsNull(json) ? nullptr : pick<Target>(reader.Resolve(reader.Text(json)));
        if (!value && !reader.IsNull(json))
            reader.Fail("\"" + std::string(reader.Text(json)) + "\" has no " + TypeName(typeid(Target)));
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        readList(value, json, reader);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        value.reset();
        if (!reader.IsNull(json))
            Read(value.emplace(), json, reader);
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        value = reader.IsNull(json) ? nullptr : std::make_shared<typename T::element_type>();
        if (value)
            Read(*value, json, reader);
    } else if constexpr (DescribedRecord<T>) {
        if constexpr (HasShorthand<T>)
            if (reader.IsText(json))
                return value.ReadShorthand(reader.Text(json), reader);
        Fields fields;
        value.Describe(fields);
        reader.ReadRecord(json, fields);
    } else {
        reader.Read(json, value);
    }
}

template <class T>
Ref<T> Fields::pick(SceneObject& object) {
    if constexpr (std::is_same_v<T, SceneObject>)
        return object;
    else
        return object.Get<T>();
}

template <class T>
void Fields::readList(std::vector<T>& values, const Json& json, ContentReader& reader) {
    values.clear();
    for (const Json* element : reader.Elements(json)) {
        if constexpr (IsInstanceOf<T, Ref>) {
            using Target = std::remove_pointer_t<decltype(std::declval<T>().Get())>;
            const std::string_view path = reader.IsText(*element) ? reader.Text(*element) : "";
            if (path.ends_with("/*")) {
                for (const auto& child : reader.Resolve(path.substr(0, path.size() - 2)).Children())
                    if (const T match = pick<Target>(*child))
                        values.push_back(match);
                continue;
            }
        }
        Read(values.emplace_back(), *element, reader);
    }
}

template <class T>
void Fields::copy(T& to, const T& from, const CloneMap& map) {
    if constexpr (IsInstanceOf<T, Ref>) {
        to = map.Remap(from);
    } else if constexpr (IsInstanceOf<T, std::vector>) {
        to.resize(from.size());
        for (std::size_t i = 0; i < from.size(); ++i)
            copy(to[i], from[i], map);
    } else if constexpr (IsInstanceOf<T, std::optional>) {
        to.reset();
        if (from)
            copy(to.emplace(), *from, map);
    } else if constexpr (IsInstanceOf<T, std::shared_ptr>) {
        to = from ? std::make_shared<typename T::element_type>() : nullptr;
        if (from)
            copy(*to, *from, map);
    } else if constexpr (DescribedRecord<T>) {
        const Spare target, source;
        to.Describe(target.fields);
        const_cast<T&>(from).Describe(source.fields); // the list only hands out addresses; these are read
        target.fields.CopyFrom(source.fields, map);
    } else {
        to = from;
    }
}

} // namespace Ravelnor::Engine
