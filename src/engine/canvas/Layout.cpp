/*
 * Gathers requests to arrange into one: Invalidate queues a layout once, and Arrange places its
 * children and lets it be queued again.
 */
#include "engine/canvas/Layout.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

constexpr float Overhang = 20;

} // namespace

void Layout::Invalidate() {
    // A hidden layout is not marked as pending, so that OnActivated can still queue it.
    if (IsActive() && !std::exchange(isPending, true))
        CanvasSystem::Current().PendingLayouts.push_back(this);
}

void Layout::Arrange() {
    std::vector<RectTransform*> items = Transform().Children();
    // This is a copy, so hidden children stay in the element's own list.
    std::erase_if(items, [](const RectTransform* child) { return !child->Owner().IsActiveSelf(); });
    isPending = true; // its own changes are no reason to arrange again
    place(items);
    isPending = false;
}

Rect Layout::ReachOf(const RectTransform& child) {
    // The margin is in the child's own units and scales with it: a row of 300 by 60 is taken to
    // reach over 340 by 100.
    const Rect own = child.LocalRect();
    return child.Owner().World().Bounds({own.Min - Vec2{Overhang, Overhang}, own.Max + Vec2{Overhang, Overhang}});
}

void Layout::Describe(Fields& fields) {
    fields("padding", padding)("align", alignment)("fit", fitsChildren);
}

Rect Layout::placeBlock(Vec2 size, float Vec2::*growingAxis) {
    if (fitsChildren) {
        Vec2 outer = Transform().Size();
        // Only this axis changes: a block 200 high with 10 of padding above and below makes the
        // element 220 high. The inner rectangle is read after the resize, so the block is aligned
        // in the new size.
        outer.*growingAxis = (size + padding.Total()).*growingAxis;
        Transform().SetSize(outer);
    }
    return Aligned(size, innerRect(), alignment);
}

void Layout::OnBuilt() {
    CanvasElement::OnBuilt();
    Transform().layout = this;
}

} // namespace Ravelnor::Engine
