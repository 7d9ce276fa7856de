#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>

// Checked access: what would be undefined behaviour throws instead, and ends only the call that it escapes from.

namespace Ravelnor::Engine {

[[noreturn]] void ThrowEmptyReference(const std::type_info& type);
[[noreturn]] void ThrowBadIndex(long long index, std::size_t size);

/// The qualified name of a type, as it is written in the source.
std::string TypeName(const std::type_info& type);

/// The element at a signed index.
template <class List>
auto& At(List& list, long long index) {
    if (index < 0 || static_cast<unsigned long long>(index) >= list.size())
        ThrowBadIndex(index, list.size());
    return list[static_cast<std::size_t>(index)];
}

/// What a pointer from a lookup points to, where finding nothing is an error.
template <class T>
T& Require(T* pointer) {
    if (!pointer)
        ThrowEmptyReference(typeid(T*));
    return *pointer;
}

} // namespace Ravelnor::Engine
