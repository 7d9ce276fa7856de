/*
 * Makes display words from enum names by cutting a family prefix and then replacing underscores or
 * lower-casing.
 */
#include "game/ui/widgets/stringhelpers/ValueWords.h"

#include "engine/core/Strings.h"

namespace Ravelnor::CurrentGame::StringHelpers {

std::string NameWithout(GameSystems::AttributeValue value, std::string_view prefix) {
    std::string_view name = Engine::EnumName(value);
    // A name shorter than the prefix just compares unequal, because substr stops at its end.
    if (name.substr(0, prefix.size()) == prefix)
        name.remove_prefix(prefix.size());
    return std::string(name);
}

std::string WordOf(GameSystems::AttributeValue value, std::string_view prefix) {
    return Engine::ReplaceAll(NameWithout(value, prefix), "_", " ");
}

std::string LowerWordOf(GameSystems::AttributeValue value, std::string_view prefix) {
    return Engine::ToLower(NameWithout(value, prefix));
}

} // namespace Ravelnor::CurrentGame::StringHelpers
