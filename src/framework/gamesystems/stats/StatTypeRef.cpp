/*
 * Reads a stat type handle from content, as a required path or as a short text.
 */
#include "framework/gamesystems/stats/StatTypeRef.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::GameSystems {

namespace {

constexpr std::string_view StatTypesFolder = "/Game Objects/Stat Types/";

} // namespace

void StatTypeRef::Describe(Fields& fields) {
    fields.Required("path", type);
}

void StatTypeRef::ReadShorthand(std::string_view text, ContentReader& reader) {
    // "Gold" gets the folder put before it, while "./Gold" or "Types/Gold" is resolved as it
    // stands.
    const bool isPath = text.starts_with('.') || text.find('/') != std::string_view::npos;
    const std::string path = std::string(isPath ? "" : StatTypesFolder).append(text);
    type = reader.Resolve(path).Get<StatType>();
    if (!type)
        reader.Fail("\"" + path + "\" has no StatType");
}

} // namespace Ravelnor::GameSystems
