/*
 * Throws the exceptions behind checked access, and makes type names readable for their messages.
 */
#include "engine/core/Errors.h"

#include "engine/core/Format.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <stdexcept>

namespace Ravelnor::Engine {

void ThrowEmptyReference(const std::type_info& type) {
    throw std::logic_error(Format("went through an empty reference ({})", TypeName(type)));
}

void ThrowBadIndex(long long index, std::size_t size) {
    throw std::out_of_range(Format("index {} is outside a list of {}", index, size));
}

std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. On failure it gives
    // null, and the raw name serves instead.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                           &std::free);
    return name ? name.get() : type.name();
}

} // namespace Ravelnor::Engine
