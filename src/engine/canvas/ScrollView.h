#pragma once

#include "engine/canvas/CanvasElement.h"
#include "engine/canvas/PointerHandlers.h"

namespace Ravelnor::Engine {

/// A window onto a taller child, its content, which the player moves by dragging or with the wheel. The content coasts
/// after a flick and springs back from beyond its ends, in real time whatever the game's speed.
///
/// The content hangs from its top edge. Code may move it as it would any object, and it is then brought within its
/// ends at once: a local y of 0 always shows the top.
class ScrollView : public CanvasElement, public DragHandler {
public:
    RectTransform& Content() const { return *content; }

    /// How far the content has moved up from showing its top, and how far it can.
    float Offset() const;
    float MaxOffset() const;

    /// These stop any movement.
    void ScrollTo(float offset);
    void ScrollToTop() { ScrollTo(0); }
    void ScrollIntoView(const RectTransform& element);

    /// Glides by notches of the wheel; positive is toward the top.
    void TurnWheel(float notches);

    /// A finger stops the coasting. True if it was so fast that the touch was meant for that alone.
    bool Catch();

    /// Moves on by one frame.
    void Advance(float seconds);

    bool IsDrag(Vec2 travelled) const override { return std::abs(travelled.Y) > DragThreshold; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

protected:
    void OnBuilt() override;
    void OnCreated() override;
    void OnDeactivated() override { ScrollTo(Offset()); }

private:
    float clamped(float offset) const { return std::clamp(offset, 0.0f, MaxOffset()); }
    void moveTo(float offset);
    void coast(float seconds);
    void placeThumb();

    Ref<SceneObject> contentObject; // named as an object, since content need not give it a rectangle
    Ref<RectTransform> content;
    Ref<RectTransform> thumb; // shows which part is in view, along the height of its own parent

    bool isDragged = false;
    float pulledTo = 0; // the offset that the finger asks for, before the ends resist it
    float velocity = 0;
    float wheelDistance = 0; // still to glide
    float lastOffset = 0;    // where this view last put the content
    float offsetLastFrame = 0;
};

} // namespace Ravelnor::Engine
