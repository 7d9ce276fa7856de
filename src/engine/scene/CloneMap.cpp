#include "engine/scene/CloneMap.h"

#include "engine/scene/Fields.h"

#include <memory>

namespace Ravelnor::Engine {

namespace {

// The spare lists, and how many of them are out. They nest, so the last one taken is the first given back.
thread_local std::vector<std::unique_ptr<Fields>> spareLists;
thread_local std::size_t sparesOut = 0;

} // namespace

Fields& Fields::Spare::take() {
    if (sparesOut == spareLists.size())
        spareLists.push_back(std::make_unique<Fields>());
    Fields& taken = *spareLists[sparesOut++];
    taken.Clear();
    return taken;
}

void Fields::Spare::giveBack() {
    --sparesOut;
}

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
