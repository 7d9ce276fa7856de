#pragma once

#include "engine/core/Ref.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace Ravelnor::Engine {

class Component;

/// Which copy stands for which original while a tree is being cloned.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { copies[&original] = &copy; }
    void AddComponent(Component& original, Component& copy);

    /// Fills in every copied component from its original, once the whole tree is mapped.
    void CopyFields() const;

    /// The copy of something inside the tree; anything outside it is shared.
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const {
        const auto found = copies.find(original.Get());
        return found == copies.end() ? original : Ref<T>(static_cast<T*>(found->second));
    }

private:
    std::unordered_map<const Object*, Object*> copies;
    std::vector<std::pair<Component*, Component*>> components;
};

} // namespace Ravelnor::Engine
