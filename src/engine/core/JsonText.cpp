#include "engine/core/JsonText.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Engine {
namespace {

/// A first look, much quicker than reading: whether any array or object opens deeper than allowed.
bool isShallow(std::string_view text) {
    int depth = 0;
    bool inString = false;
    bool isEscaped = false;
    for (const char each : text) {
        if (inString) {
            if (isEscaped)
                isEscaped = false;
            else if (each == '\\')
                isEscaped = true;
            else if (each == '"')
                inString = false;
        } else if (each == '"') {
            inString = true;
        } else if (each == '[' || each == '{') {
            if (++depth > DeepestJson)
                return false;
        } else if (each == ']' || each == '}') {
            --depth;
        }
    }
    return true;
}

} // namespace

Json ReadOutsideJson(std::string_view text, bool* isTooDeep) {
    const bool isDeep = !isShallow(text);
    if (isTooDeep)
        *isTooDeep = isDeep;
    if (!isDeep)
        return Json::parse(text, nullptr, false);
    // The reader keeps its place in a list of its own, not on the stack; only the value it builds must stay shallow.
    // The depth given is that of the array or object that would hold the new one.
    return Json::parse(
        text,
        [](int depth, Json::parse_event_t event, const Json&) {
            const bool opens = event == Json::parse_event_t::array_start || event == Json::parse_event_t::object_start;
            return !opens || depth < DeepestJson;
        },
        false);
}

} // namespace Ravelnor::Engine
