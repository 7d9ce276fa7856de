#pragma once

#include "engine/core/Color.h"
#include "engine/core/Edges.h"
#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"

#include <optional>

namespace Ravelnor::Engine {

class CanvasGroup;
class Graphic;
class Layout;

/// What an element holds on to in its parent: one of nine points, or a stretch along an edge, through the middle
/// (FillAcross, FillDown) or over all of it.
RAVELNOR_ENUM(Anchor, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight, FillBottom,
              FillAcross, FillTop, FillLeft, FillDown, FillRight, Fill);

/// The rectangle of a canvas element, anchored in its parent's. Lengths are in canvas units.
///
/// The object's local position is where the pivot lies, and it is the only position there is: setting the world, the
/// local or the anchored position are three ways to move the same point. When the parent is resized, the element moves
/// and stretches with its anchors at once. A clone keeps its anchored position and stretches to its new parent; an
/// element that is moved to another parent keeps its size.
///
/// Everything below a rectangle has one: an object that was given none fills its parent.
class RectTransform final : public Component {
public:
    /// Whether descendants are cut off at its edges, for drawing and for the pointer.
    bool ClipsChildren = false;

    /// Multiplies the colours of the element and its descendants. It is how a control looks pressed or disabled.
    Color Shade;

    /// The object's rectangle, which is added if it has none.
    static RectTransform& Of(SceneObject& object);

    Vec2 Size() const { return size; }
    float Width() const { return size.X; }
    float Height() const { return size.Y; }

    /// The anchors and the pivot stay where they are.
    void SetSize(Vec2 newSize);
    void SetWidth(float width) { SetSize({width, size.Y}); }
    void SetHeight(float height) { SetSize({size.X, height}); }

    /// The rectangle in its own units, around the pivot; and the upright one around it in screen pixels.
    Rect LocalRect() const { return {-size * pivot, size - size * pivot}; }
    Rect ScreenRect() const { return Owner().World().Bounds(LocalRect()); }

    /// Whether a point of the screen lies in it. Never under a scale of 0.
    bool Contains(Vec2 screenPoint) const;

    /// The rectangle in the parent's units, leaving its own scale and rotation aside.
    Rect Box() const;
    void SetBox(Vec2 bottomLeft, Vec2 newSize);

    /// The pivot's distance from its anchor.
    Vec2 AnchoredPosition() const { return Owner().LocalPosition() - anchorPoint; }
    void SetAnchoredPosition(Vec2 position) { Owner().SetLocalPosition(anchorPoint + position); }

    /// The point that it grows, scales and turns around, in shares of its size. Changing it leaves the box in place.
    Vec2 Pivot() const { return pivot; }
    void SetPivot(Vec2 newPivot);

    /// The rectangles of all its children, active or not, back to front.
    const std::vector<RectTransform*>& Children();

    /// What else is on its object.
    const std::vector<Graphic*>& Graphics() const { return graphics; }
    const CanvasGroup* Group() const { return group; }
    bool HasLayout() const { return layout != nullptr; }

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { areChildrenStale = true; }

private:
    friend class CanvasGroup;
    friend class Graphic;
    friend class Layout;

    /// How content places it. The box is lined up with the anchor whatever the pivot is.
    struct Authored {
        std::optional<Anchor> Preset;
        std::optional<Vec2> AnchorMin;
        std::optional<Vec2> AnchorMax;
        std::optional<Vec2> Size;
        Vec2 Position;
        Edges Margins;
        bool IsApplied = false;
    };

    void settle();
    void applyAuthored();
    void findParent();
    Rect anchorBox() const;
    void followParent();
    void resize(Vec2 newSize);
    void tellChildren();

    Authored authored;
    Vec2 anchorMin;
    Vec2 anchorMax;
    Vec2 pivot{0.5f, 0.5f};
    Vec2 size;
    Vec2 extraSize;   // beyond the span of the anchors
    Vec2 anchorPoint; // in the parent's units
    bool isSettled = false;

    // Its neighbours, kept so that drawing looks nothing up. They live at least as long as they are listed here.
    RectTransform* parent = nullptr;
    std::vector<RectTransform*> children;
    bool areChildrenStale = true;
    std::vector<Graphic*> graphics;
    CanvasGroup* group = nullptr;
    Layout* layout = nullptr;
};

} // namespace Ravelnor::Engine
