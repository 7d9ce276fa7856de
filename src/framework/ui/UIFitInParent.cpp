/*
 * Recomputes a uniform scale when built and on every update, so a resized parent is followed.
 */
#include "framework/ui/UIFitInParent.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace Ravelnor::UI {

void UIFitInParent::Describe(Fields& fields) {
    CanvasElement::Describe(fields);
    fields("margin", margin);
}

void UIFitInParent::OnBuilt() {
    CanvasElement::OnBuilt();
    fit();
}

void UIFitInParent::fit() {
    SceneObject* parent = Owner().Parent();
    const RectTransform* room = parent ? parent->Get<RectTransform>() : nullptr;
    const Vec2 size = Transform().Size();
    if (!room || size.X <= 0 || size.Y <= 0)
        return;
    const Vec2 free = room->Size() - Vec2{2 * margin, 2 * margin};
    // Free room of 280 by 600 for a size of 400 by 500 gives min(0.7, 1.2) = 0.7; the clamp
    // prevents enlarging and negative scales.
    const float scale = std::clamp(std::min(free.X / size.X, free.Y / size.Y), 0.0f, 1.0f);
    if (Owner().LocalScale() != Vec2{scale, scale})
        Owner().SetLocalScale({scale, scale});
}

} // namespace Ravelnor::UI
