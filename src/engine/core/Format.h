#pragma once

#include <fmt/core.h>

#include <string>

namespace Ravelnor::Engine {

std::string FormatArguments(fmt::string_view format, fmt::format_args arguments);

/// fmt::format, with the library's body compiled once instead of in every file.
template <class... Args>
std::string Format(fmt::format_string<Args...> format, Args&&... arguments) {
    return FormatArguments(format, fmt::make_format_args(arguments...));
}

} // namespace Ravelnor::Engine
