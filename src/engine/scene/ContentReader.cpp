/*
 * Converts JSON to engine values, checking kind and range, and throws through Fail when something
 * does not fit. ReadRecord matches the members of a JSON object to a Fields list and calls the
 * read function kept with the field. That function comes back to the static readers here, or to
 * ReadRecord again for a nested record. Resolve turns a path into an object, starting from the one
 * given to the constructor.
 */
#include "engine/scene/ContentReader.h"

#include "engine/core/Edges.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {

namespace {

// The precision in the format cuts the quoted JSON to 60 characters, so a large object does not
// flood the message.
void expect(bool fits, std::string_view what, const Json& json) {
    if (!fits)
        ContentReader::Fail(Format("expected {}, found {:.60}", what, json.dump()));
}

} // namespace

void ContentReader::Read(const Json& json, bool& value) {
    expect(json.is_boolean(), "true or false", json);
    value = json.get<bool>();
}

void ContentReader::Read(const Json& json, int& value) {
    std::int64_t wide = 0;
    Read(json, wide);
    // The value is narrowed first and compared after: 3000000000 becomes -1294967296, which
    // differs from the wide number and is refused.
    value = static_cast<int>(wide);
    expect(value == wide, "a number that fits 32 bits", json);
}

void ContentReader::Read(const Json& json, std::int64_t& value) {
    expect(json.is_number_integer(), "a whole number", json);
    value = json.get<std::int64_t>();
}

void ContentReader::Read(const Json& json, float& value) {
    double wide = 0;
    Read(json, wide);
    // The range must be tested before the cast, because converting a double outside the range of
    // float is undefined. 1e39 is refused here.
    expect(std::abs(wide) <= std::numeric_limits<float>::max(), "a number that fits a float", json);
    value = static_cast<float>(wide);
}

void ContentReader::Read(const Json& json, double& value) {
    expect(json.is_number(), "a number", json);
    value = json.get<double>();
}

void ContentReader::Read(const Json& json, std::string& value) {
    // An id such as 1 need not be quoted.
    value = json.is_number_integer() ? json.dump() : std::string(Text(json));
}

void ContentReader::Read(const Json& json, Vec2& value) {
    expect(json.is_number() || (json.is_array() && json.size() == 2), "[x, y] or one number for both", json);
    Read(json.is_array() ? json[0] : json, value.X);
    Read(json.is_array() ? json[1] : json, value.Y);
}

void ContentReader::Read(const Json& json, Color& value) {
    const std::optional<Color> color = json.is_string() ? Color::Parse(Text(json)) : std::nullopt;
    expect(color.has_value(), "a colour such as \"#e0b04a\"", json);
    value = *color;
}

void ContentReader::Read(const Json& json, Edges& value) {
    expect(json.is_number() || (json.is_array() && (json.size() == 2 || json.size() == 4)),
           "[left, top, right, bottom], [across, down] or one number for all", json);
    // The index wraps at the length of the list, so [8, 4] gives Left 8, Top 4, Right 8 and Bottom
    // 4.
    std::size_t index = 0;
    for (float* side : {&value.Left, &value.Top, &value.Right, &value.Bottom})
        Read(json.is_array() ? json[index++ % json.size()] : json, *side);
}

int ContentReader::ReadEnum(const Json& json, const EnumTable& table) {
    // YAML reads the name Null as no value.
    const std::string_view name = json.is_null() ? "Null" : Text(json);
    if (const std::optional<int> value = table.ValueOf(name))
        return *value;
    Fail(Format("\"{}\" is not one of this field's names, such as {}", name, table.Entries().back().Name));
}

// The view points into the JSON's own string, so it must not outlive that JSON.
std::string_view ContentReader::Text(const Json& json) {
    expect(json.is_string(), "a text", json);
    return json.get_ref<const std::string&>();
}

std::vector<const Json*> ContentReader::Elements(const Json& json) {
    expect(json.is_array(), "a list", json);
    std::vector<const Json*> elements;
    for (const Json& element : json)
        elements.push_back(&element);
    return elements;
}

bool ContentReader::IsNull(const Json& json) {
    return json.is_null();
}

bool ContentReader::IsText(const Json& json) {
    return json.is_string();
}

// A null counts as a record with no members: the first loop does nothing, and the second still
// reports a required field. The first problem throws, so the members after it stay unread.
void ContentReader::ReadRecord(const Json& json, const Fields& fields) {
    expect(json.is_object() || json.is_null(), "named fields", json);
    for (auto member = json.begin(); member != json.end(); ++member) {
        const auto field = std::find_if(fields.list.begin(), fields.list.end(),
                                        [&](const Fields::Field& each) { return each.Name == member.key(); });
        try {
            // A Copied field has an empty name and no read function. A member named "" would match
            // it, and the second test keeps the null function from being called.
            if (field == fields.list.end() || !field->Read)
                Fail("there is no such field");
            field->Read(field->Value, *member, *this);
        } catch (const std::exception& error) {
            // Nested records add their names on the way out, so the text reads like "outer: inner:
            // problem".
            Fail(Format("{}: {}", member.key(), error.what()));
        }
    }
    for (const Fields::Field& field : fields.list)
        if (field.IsRequired && (!json.contains(field.Name) || json.at(field.Name).is_null()))
            Fail(Format("{}: this field is required", field.Name));
}

// A step that finds nothing, or ".." above the root, makes the object null, and the remaining
// steps are skipped. Empty steps are ignored, so "A//B" equals "A/B".
SceneObject& ContentReader::Resolve(std::string_view path) const {
    SceneObject* object = from;
    if (object && path.starts_with('/'))
        while (object->parent)
            object = object->parent;
    for (std::string_view step : Split(path, '/'))
        if (object && !step.empty() && step != ".")
            object = step == ".." ? object->parent : object->Find(step);
    // The root has no parent and cannot be a target, so "/" fails here, as does any path when
    // there is no starting object.
    if (!object || !object->parent || path.empty())
        Fail(Format("there is no object at \"{}\"", path));
    return *object;
}

void ContentReader::Fail(const std::string& problem) {
    throw ContentError(problem);
}

} // namespace Ravelnor::Engine
