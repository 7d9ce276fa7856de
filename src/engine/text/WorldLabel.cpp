/*
 * Bounds a label in the world by its laid-out text, or by a default rectangle when it has none.
 */
#include "engine/text/WorldLabel.h"

#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

Rect WorldLabel::Bounds() const {
    return Owner().World().Bounds(Text().empty() ? Rect{} : layOut({}).Bounds);
}

void WorldLabel::Describe(Fields& fields) {
    Renderer::Describe(fields);
    describeText(fields);
}

} // namespace Ravelnor::Engine
