#pragma once

#include <nlohmann/json_fwd.hpp>

namespace Ravelnor::Engine {

/// Only declared here. A source file that looks inside one includes <nlohmann/json.hpp>, which is slow to compile.
using Json = nlohmann::json;

} // namespace Ravelnor::Engine
