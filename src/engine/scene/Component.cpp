/*
 * Answers for a component through the object that carries it.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

const std::string& Component::Name() const {
    return owner->Name;
}

bool Component::IsActive() const {
    // A component that has no owner yet counts as inactive.
    return owner && owner->IsActive();
}

} // namespace Ravelnor::Engine
