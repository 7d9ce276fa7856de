#pragma once

#include "engine/core/Json.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

class Assets;
class EnumTable;
class Fields;
class SceneObject;
struct Color;
struct Edges;
struct Vec2;

/// Turns the JSON of authored content into values. Anything that does not fit throws ContentError.
class ContentReader {
public:
    /// Paths start from `object`. Without one, as for a plain data file, there can be no references.
    explicit ContentReader(Assets& pack, SceneObject* object = nullptr) : Content(pack), from(object) {}

    Assets& Content;

    static void Read(const Json& json, bool& value);
    static void Read(const Json& json, int& value);
    static void Read(const Json& json, std::int64_t& value);
    static void Read(const Json& json, float& value);
    static void Read(const Json& json, double& value);
    static void Read(const Json& json, std::string& value);
    static void Read(const Json& json, Vec2& value);
    static void Read(const Json& json, Color& value);
    static void Read(const Json& json, Edges& value);
    static int ReadEnum(const Json& json, const EnumTable& table);
    static std::string_view Text(const Json& json);
    static std::vector<const Json*> Elements(const Json& json);
    static bool IsNull(const Json& json);
    static bool IsText(const Json& json);

    /// Fills the listed fields from a JSON object. Unknown and missing required members are errors.
    void ReadRecord(const Json& json, const Fields& fields);

    /// The object at "/From/The/Top", "Child/Grandchild", "../Sibling" or ".".
    SceneObject& Resolve(std::string_view path) const;

    [[noreturn]] static void Fail(const std::string& problem);

private:
    SceneObject* from;
};

} // namespace Ravelnor::Engine
