/*
 * Finds what a press lands on by walking the active canvases from front to back until an element
 * stops the pointer. On the way the search remembers the nearest control whose touch area alone
 * holds the point, and Result weighs it against the hit. Layouts are updated first, because the
 * walk reads the elements' places.
 */
#include "engine/canvas/HitTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Control.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Alignment.h"

namespace Ravelnor::Engine {

namespace {

bool stopsPointer(const RectTransform& rect) {
    for (const Graphic* graphic : rect.Graphics())
        if (graphic->Enabled && graphic->RaycastTarget)
            return true;
    return rect.Owner().Get<Control>() || rect.Owner().Get<ScrollView>();
}

/// Looks through the elements from front to back.
class HitSearch {
public:
    explicit HitSearch(Vec2 screenPoint) : point(screenPoint) {}

    /// True once something lies under the point.
    bool Visit(RectTransform& rect) {
        // Takes out the whole subtree, touch areas of its controls included.
        if (rect.Group() && !rect.Group()->RaycastTarget)
            return false;
        const bool isInside = rect.Contains(point);
        // Children go first, and the last of them before the others, because they are drawn in
        // front. They are tried even when the point is outside the element, unless it clips them.
        if (isInside || !rect.ClipsChildren) {
            const std::vector<RectTransform*>& children = rect.Children();
            for (auto child = children.rbegin(); child != children.rend(); ++child)
                if (mayBeHit(rect, **child) && Visit(**child))
                    return true;
        }
        if (!isInside)
            considerReach(rect);
        else if (stopsPointer(rect))
            hit = &rect.Owner();
        return hit != nullptr;
    }

    SceneObject* Result() const {
        if (!nearby)
            return hit;
        // Climbs from the hit until an ancestor also holds the nearby control. A click or drag
        // handler met before that keeps the press; one that contains both does not.
        for (SceneObject* object = hit; object && !nearby->IsWithin(*object); object = object->Parent())
            if (object->Get<PointerClickHandler>() || object->Get<DragHandler>())
                return hit;
        return nearby;
    }

private:
    bool mayBeHit(const RectTransform& parent, const RectTransform& child) const {
        return child.Owner().IsActiveSelf() && (!parent.HasLayout() || Layout::ReachOf(child).Contains(point));
    }

    void considerReach(const RectTransform& rect) {
        const Control* control = rect.Owner().Get<Control>();
        // There is no inverse for an element scaled to nothing, which then has no touch area.
        const std::optional<Affine> toLocal = control ? rect.Owner().World().Inverse() : std::nullopt;
        if (!toLocal || !control->Interactable())
            return;
        // Never smaller than the rectangle: with a TouchSize of 40 by 40, a button of 100 by 20
        // reaches 10 further above and below.
        const Vec2 reach{std::max(rect.Width(), control->TouchSize.X), std::max(rect.Height(), control->TouchSize.Y)};
        if (!Aligned(reach, rect.LocalRect(), Alignment::Center).Contains(toLocal->Point(point)))
            return;
        // Growing the box to take in the point adds the gap on each axis: 3 to the right and 4
        // above give a distance of 5. In a tie the control met first, the one in front, stays.
        const Rect box = rect.ScreenRect();
        const float distance = (box.Including(point).Size() - box.Size()).Length();
        if (!nearby || distance < nearbyDistance) {
            nearby = &rect.Owner();
            nearbyDistance = distance;
        }
    }

    Vec2 point;
    SceneObject* hit = nullptr;
    SceneObject* nearby = nullptr; // the closest control whose touch area alone covers the point
    float nearbyDistance = 0;
};

} // namespace

SceneObject* HitTest(Vec2 screenPoint) {
    CanvasSystem& system = CanvasSystem::Current();
    system.UpdateLayouts();
    HitSearch search(screenPoint);
    const std::vector<Canvas*> canvases = system.ActiveCanvases();
    for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas)
        if (search.Visit((*canvas)->Transform()))
            break;
    return search.Result();
}

} // namespace Ravelnor::Engine
