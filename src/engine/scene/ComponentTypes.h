#pragma once

#include "engine/scene/SceneObject.h"

#include <map>

namespace Ravelnor::Engine {

/// The components that content can name. Each folder of the source has a Register...Components function that adds
/// its own, and a program calls those of the layers it links before it loads a scene.
class ComponentTypes {
public:
    using Maker = std::unique_ptr<Component> (*)();

    template <class T>
    static void Add(std::string name) {
        all()[std::move(name)] = SceneObject::MakeComponent<T>;
    }

    /// Null for an unknown name.
    static Maker Find(std::string_view name) {
        const auto found = all().find(name);
        return found == all().end() ? nullptr : found->second;
    }

private:
    static std::map<std::string, Maker, std::less<>>& all() {
        static std::map<std::string, Maker, std::less<>> makers;
        return makers;
    }
};

} // namespace Ravelnor::Engine
