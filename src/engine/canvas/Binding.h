#pragma once

#include "engine/scene/SceneObject.h"

#include <functional>
#include <optional>

namespace Ravelnor::Engine {

class ContentReader;

/// An authored call of a component's action (see ActionProvider): "Close", "ClickTab(2)" or "/Canvas/Shop:Show".
/// Without a path, the action is that of the nearest component that offers it, from the button's own object upward.
class Binding {
public:
    /// The call, as seen from the object that holds the binding. Throws ContentError when there is none to make.
    std::function<void()> Resolve(SceneObject& from) const;

    void ReadShorthand(std::string_view text, ContentReader& reader);
    void Describe(Fields& fields);

private:
    Ref<SceneObject> target;
    bool hasTarget = false;
    std::string action;
    std::optional<std::string> argument;
};

} // namespace Ravelnor::Engine
