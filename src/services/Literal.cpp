/*
 * Spells values as JSON and joins them into objects and argument lists.
 */
#include "services/Literal.h"

#include "engine/core/Format.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Services {

// JSON has no spelling for infinity or NaN, so they become null.
Literal::Literal(double value) : json(std::isfinite(value) ? Engine::Format("{}", value) : "null") {}

// Everything outside ASCII is escaped, and invalid UTF-8 is replaced where dump would otherwise
// throw.
Literal::Literal(std::string_view text)
    : json(nlohmann::json(text).dump(-1, ' ', true, nlohmann::json::error_handler_t::replace)) {}

std::string ObjectText(const Parameters& parameters) {
    std::string members;
    // Names are quoted and escaped too: a with 1 and b with 2 give {"a":1,"b":2}.
    for (const auto& [name, value] : parameters)
        members += (members.empty() ? "" : ",") + Literal(name).Text() + ":" + value.Text();
    return "{" + members + "}";
}

std::string ListText(const std::vector<Literal>& values) {
    std::string list;
    for (const Literal& value : values)
        list += (list.empty() ? "" : ",") + value.Text();
    return list;
}

} // namespace Ravelnor::Services
