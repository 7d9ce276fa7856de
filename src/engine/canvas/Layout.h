#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/core/Alignment.h"

#include <span>

namespace Ravelnor::Engine {

/// Places an element's active children in their sibling order, and can size the element to fit them.
///
/// However much changes in a frame, it arranges once, at the end, and not at all while it is hidden. Code that needs
/// the places sooner calls Canvas::UpdateLayouts.
class Layout : public CanvasElement {
public:
    /// Asks for the children to be placed again.
    void Invalidate();

    /// Places them now.
    void Arrange();

    /// The part of the screen that a child of a layout, with its badges and touch areas, is taken to stay within. It is
    /// what lets the rows of a long list be passed over whole.
    static Rect ReachOf(const RectTransform& child);

    void Describe(Fields& fields) override;

protected:
    virtual void place(std::span<RectTransform* const> items) = 0;

    /// The rectangle less the padding.
    Rect innerRect() const { return padding.Inside(Transform().LocalRect()); }

    /// Where a block of children of this size lies, once the element has been fitted to it along an axis if it should.
    Rect placeBlock(Vec2 size, float Vec2::*growingAxis);

    void OnBuilt() override;
    void OnActivated() override { Invalidate(); }
    void OnChildrenChanged() override { Invalidate(); }

private:
    Edges padding;
    Alignment alignment = Alignment::TopLeft;
    bool fitsChildren = false;
    bool isPending = false;
};

} // namespace Ravelnor::Engine
