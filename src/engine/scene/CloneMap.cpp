#include "engine/scene/CloneMap.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void CloneMap::AddComponent(Component& original, Component& copy) {
    Add(original, copy);
    components.emplace_back(&original, &copy);
}

void CloneMap::CopyFields() const {
    Fields source, target;
    for (const auto& [original, copy] : components) {
        source.Clear();
        target.Clear();
        original->Describe(source);
        copy->Describe(target);
        target.CopyFrom(source, *this);
    }
}

} // namespace Ravelnor::Engine
