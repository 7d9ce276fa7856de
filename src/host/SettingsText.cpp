#include "host/SettingsText.h"

#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Hosts::SettingsText {

using nlohmann::json;

std::string Write(const StoredSettings::Values& values) {
    // One value that is not UTF-8 must not stop all the others from being saved.
    return json(values).dump(1, ' ', false, json::error_handler_t::replace) + "\n";
}

std::optional<StoredSettings::Values> Read(std::string_view text) {
    bool isTooDeep = false;
    const json document = Engine::ReadOutsideJson(text, &isTooDeep);
    if (isTooDeep || !document.is_object())
        return std::nullopt;
    StoredSettings::Values values;
    for (const auto& member : document.items()) {
        if (!member.value().is_string())
            return std::nullopt;
        values.emplace(member.key(), member.value().get<std::string>());
    }
    return values;
}

} // namespace Ravelnor::Hosts::SettingsText
