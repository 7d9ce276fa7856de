#pragma once

#include "engine/Engine.h"

#include <functional>

namespace Ravelnor::Utilities {

/// Callbacks that run once, in the order they were added, and are then forgotten. A callback ends with its owner.
class OneShotList {
public:
    void Add(const Object& owner, std::function<void()> callback);

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Add(Owner& owner, Method method) {
        Add(owner, [target = &owner, method] { (target->*method)(); });
    }

    /// What is added meanwhile waits for the next run. A callback that fails does not keep the others from running.
    void Run();

private:
    struct Entry {
        Ref<const Object> Owner;
        std::function<void()> Callback;
    };

    std::vector<Entry> entries;
};

} // namespace Ravelnor::Utilities
