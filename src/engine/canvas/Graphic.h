#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::Engine {

class DrawList;

/// Something that is drawn in a canvas element's rectangle: in front of its parent and its earlier siblings, and behind
/// its children.
class Graphic : public CanvasElement {
public:
    Color Tint; ///< `color` in content
    bool Enabled = true;

    /// Whether the pointer stops at it, however transparent it is.
    bool RaycastTarget = true;

    /// Adds it to the list, in screen pixels. The shade, which multiplies its colours, is what its ancestors add up to.
    virtual void Draw(DrawList& list, Color shade) = 0;

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
};

} // namespace Ravelnor::Engine
