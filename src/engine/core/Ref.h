#pragma once

#include "engine/core/Errors.h"
#include "engine/core/Object.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Ravelnor::Engine {

/// A weak handle to an Object. It is how anything is kept across a frame or a wait.
///
/// It becomes empty when its object is destroyed, and going through an empty one throws. Within one call, plain
/// references and pointers are safe, because scene objects are only destroyed at the end of the frame.
/// T may be incomplete where a Ref is only declared, copied or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : identity(object ? object->GetIdentity() : Object::Identity{}) {}
    Ref(T& object) : identity(object.GetIdentity()) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Ref(const Ref<U>& other) : identity(other.GetIdentity()) {}

    /// The object, or null.
    T* Get() const { return static_cast<T*>(Object::Resolve(identity)); }

    T& operator*() const {
        T* object = Get();
        if (!object)
            ThrowEmptyReference(typeid(T*));
        return *object;
    }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Object::Resolve(identity) != nullptr; }

    /// The same object as a more derived type; empty when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    Object::Identity GetIdentity() const { return identity; }

    /// Handles are equal when they name the same object or are both empty.
    friend bool operator==(const Ref& a, const Ref& b) {
        return Object::Resolve(a.identity) == Object::Resolve(b.identity);
    }

private:
    Object::Identity identity;
};

} // namespace Ravelnor::Engine
