/*
 * Hooks the group to its rectangle, where drawing finds Alpha and multiplies it into the shade
 * passed to children.
 */
#include "engine/canvas/CanvasGroup.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", Alpha)("raycast", RaycastTarget);
}

void CanvasGroup::OnBuilt() {
    CanvasElement::OnBuilt();
    Transform().group = this;
}

} // namespace Ravelnor::Engine
