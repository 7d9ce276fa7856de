#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"
#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Ravelnor::Engine {

class DrawList;

/// Anything that is drawn in the world, as seen by the main camera.
///
/// Renderers are drawn by layer, then by order, then in the order in which they were made. Below a SortingGroup that
/// only settles their order among themselves.
class Renderer : public Component {
public:
    bool Enabled = true;
    Color Tint;
    SortingLayer Layer;
    int SortingOrder = 0;
    bool IsUngrouped = false; ///< sorted by itself even below a SortingGroup, as a label over a unit in a crowd is

    /// The upright rectangle around it in the world; a point when there is nothing to show.
    virtual Rect Bounds() const = 0;

    /// `toScreen` takes the owner's local coordinates to screen pixels. The list drops what is out of sight.
    virtual void Draw(DrawList& list, const Affine& toScreen) const = 0;

    void Describe(Fields& fields) override;

protected:
    static Affine mirrored(const Affine& placement, bool flipX, bool flipY) {
        return placement * Affine::From({}, 0, {flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f});
    }

    // An override calls these too.
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Ravelnor::Engine
