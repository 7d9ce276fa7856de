#pragma once

#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

/// A handle to one use of a pooled component. It is empty once the component has gone back to its pool, even if it
/// has been handed out again since, so that a routine of the last use can tell that it is no longer wanted.
template <class T>
class Lease {
public:
    Lease() = default;
    Lease(T& component) : target(component), use(component.Owner().UseCount()) {}

    T* Get() const { return target && target->Owner().UseCount() == use ? target.Get() : nullptr; }
    T& operator*() const { return Require(Get()); }
    T* operator->() const { return &**this; }
    explicit operator bool() const { return Get() != nullptr; }

private:
    Ref<T> target;
    int use = 0;
};

} // namespace Ravelnor::Engine
