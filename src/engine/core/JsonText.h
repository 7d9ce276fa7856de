#pragma once

#include "engine/core/Json.h"

#include <string_view>

namespace Ravelnor::Engine {

/// How deep arrays and objects may nest in JSON that comes from outside the program. Every copy and every writing out
/// of a JSON value goes down it one call per level, so a text nested far deeper would overflow the stack.
constexpr int DeepestJson = 256;

/// Reads JSON that comes from outside: a file, a browser's storage, another device. Text that is not JSON gives a
/// discarded value (is_discarded()). Whatever lies deeper than DeepestJson is left out: of an array it is dropped, and
/// a member of an object keeps a discarded value in its place. isTooDeep, when given, tells whether anything was.
Json ReadOutsideJson(std::string_view text, bool* isTooDeep = nullptr);

} // namespace Ravelnor::Engine
