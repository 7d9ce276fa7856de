/*
 * Formats type-erased arguments; the macro must precede the include to bring in fmt's function
 * bodies.
 */
#define FMT_HEADER_ONLY
#include "engine/core/Format.h"

namespace Ravelnor::Engine {

std::string FormatArguments(fmt::string_view format, fmt::format_args arguments) {
    return fmt::vformat(format, arguments);
}

} // namespace Ravelnor::Engine
