/*
 * Turns drags, wheel notches and calls from code into one offset that places the content. The
 * wheel only records a distance to glide, while a drag moves the content at once. Advance runs the
 * frame: it first takes up moves made elsewhere, then tracks the finger's speed or coasts, and
 * places the thumb last. The view's own moves go through moveTo, which notes lastOffset so that
 * Advance can tell them from others.
 */
#include "engine/canvas/ScrollView.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

// Lengths are in canvas units and rates are per second.
constexpr float WheelNotch = 48;
constexpr float WheelRate = 18;
constexpr float Friction = 2.2f;
constexpr float SpringRate = 14;
constexpr float VelocityTrackingRate = 30;
constexpr float FastestFlick = 3000;
constexpr float RestingSpeed = 4;
constexpr float CatchingSpeed = 120;
constexpr float Negligible = 0.05f;
constexpr float ShortestThumb = 16;

/// How far beyond an end a drag can get, and how much of the finger's first movement there it follows.
constexpr float LongestPull = 110;
constexpr float PullShare = 0.55f;

// Nears LongestPull but never reaches it: a pull of 200 gives 110 / (1 + 1) = 55.
float resisted(float pull) {
    return pull * PullShare / (1 + std::abs(pull) * PullShare / LongestPull);
}

// Undoes resisted(), so 55 gives 200 again. The floor of 0.1 keeps the divisor above zero for a
// stretch at or beyond LongestPull.
float unresisted(float stretch) {
    return stretch / PullShare / std::max(1 - std::abs(stretch) / LongestPull, 0.1f);
}

/// The share of the way that something approaching at this rate covers.
float approach(float rate, float seconds) {
    return 1 - std::exp(-rate * seconds);
}

} // namespace

float ScrollView::Offset() const {
    return content->Box().Max.Y - Transform().LocalRect().Max.Y;
}

float ScrollView::MaxOffset() const {
    return std::max(content->Height() - Transform().Height(), 0.0f);
}

void ScrollView::ScrollTo(float offset) {
    velocity = wheelDistance = 0;
    moveTo(clamped(offset));
    // Without this, Advance would take the jump for finger speed, and a drag under way would go on
    // from the old place.
    pulledTo = offsetLastFrame = lastOffset;
}

void ScrollView::ScrollIntoView(const RectTransform& element) {
    CanvasSystem::Current().UpdateLayouts();
    const std::optional<Affine> toLocal = Owner().World().Inverse();
    if (!toLocal)
        return;
    // An element 50 below the window raises the offset by 50, one 50 above it lowers it by 50, and
    // one wholly in view changes nothing.
    const Rect wanted = toLocal->Bounds(element.ScreenRect());
    const Rect window = Transform().LocalRect();
    // Of something taller than the window, the top.
    ScrollTo(Offset() + std::min(std::max(window.Min.Y - wanted.Min.Y, 0.0f), window.Max.Y - wanted.Max.Y));
}

void ScrollView::TurnWheel(float notches) {
    if (isDragged)
        return;
    velocity = 0;
    // Notches add to what is still to glide, and the target is clamped: at offset 20, one notch up
    // aims for -28 and so glides only -20.
    wheelDistance = clamped(Offset() + wheelDistance - notches * WheelNotch) - Offset();
}

bool ScrollView::Catch() {
    wheelDistance = 0;
    return std::abs(std::exchange(velocity, 0.0f)) > CatchingSpeed;
}

void ScrollView::Advance(float seconds) {
    const bool wasMovedByCode = std::abs(Offset() - lastOffset) > Negligible;
    // Up to LongestPull beyond the end is normal while dragging or springing back, so only more
    // than that is cut short.
    const bool hasShrunkOutOfView = Offset() > MaxOffset() + LongestPull + Negligible;
    if (wasMovedByCode || hasShrunkOutOfView)
        ScrollTo(Offset());
    if (isDragged && seconds > 0)
        velocity = Lerp(velocity, (Offset() - offsetLastFrame) / seconds, approach(VelocityTrackingRate, seconds));
    else if (!isDragged)
        coast(seconds);
    offsetLastFrame = Offset();
    placeThumb();
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    isDragged = true;
    const float inside = clamped(Offset());
    // Starts from the pull that would explain the present stretch, so content caught while
    // springing back does not jump under the finger.
    pulledTo = inside + unresisted(Offset() - inside);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    const std::optional<Affine> toLocal = Owner().World().Inverse();
    if (!toLocal)
        return;
    pulledTo += toLocal->Direction(event.Delta).Y;
    const float inside = clamped(pulledTo);
    moveTo(inside + resisted(pulledTo - inside));
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    isDragged = false;
    // Released beyond an end, the content keeps no speed and the spring alone brings it back.
    velocity = Offset() == clamped(Offset()) ? std::clamp(velocity, -FastestFlick, FastestFlick) : 0;
}

void ScrollView::Describe(Fields& fields) {
    fields.Required("content", contentObject)("thumb", thumb);
}

void ScrollView::Check(ContentCheck& check) const {
    // Offset() compares the content's box, in its parent's units, with the view's own rectangle,
    // so the two must share those units.
    if (contentObject->Parent() != &Owner())
        check.Fail("content", "it must be a child of the scroll view");
}

void ScrollView::OnBuilt() {
    CanvasElement::OnBuilt();
    Transform().ClipsChildren = true;
    content = RectTransform::Of(*contentObject);
    // With the pivot on the top edge, the local y that moveTo sets is the height of the content's
    // top.
    content->SetPivot({content->Pivot().X, 1});
}

void ScrollView::OnCreated() {
    CanvasSystem::Current().Add(*this);
}

void ScrollView::moveTo(float offset) {
    contentObject->SetLocalPosition({contentObject->LocalPosition().X, Transform().LocalRect().Max.Y + offset});
    lastOffset = Offset();
}

void ScrollView::coast(float seconds) {
    const float offset = Offset();
    const float stretch = offset - clamped(offset);
    if (wheelDistance != 0) {
        // The last sliver is taken whole, which brings wheelDistance to exactly 0 and ends the
        // glide.
        const float step = wheelDistance * (std::abs(wheelDistance) < Negligible ? 1 : approach(WheelRate, seconds));
        wheelDistance -= step;
        moveTo(offset + step);
    } else if (std::abs(stretch) > Negligible) {
        // A critically damped spring, solved exactly so that a long frame cannot upset it.
        const float decay = std::exp(-SpringRate * seconds);
        const float drift = (velocity + SpringRate * stretch) * seconds;
        velocity = (velocity - SpringRate * drift) * decay;
        moveTo(offset - stretch + (stretch + drift) * decay);
        // A position within the ends passes too, so a spring that crosses its end stops there.
        if (std::abs(lastOffset - clamped(lastOffset)) <= Negligible)
            ScrollTo(lastOffset);
    } else if (std::abs(velocity) > RestingSpeed) {
        // Speed decays exponentially, and the distance covered is the speed lost divided by
        // Friction, whatever the frame's length: from 2200 down to rest is just under 1000 units.
        const float lost = velocity * approach(Friction, seconds);
        velocity -= lost;
        moveTo(std::clamp(offset + lost / Friction, -LongestPull, MaxOffset() + LongestPull));
    }
}

void ScrollView::placeThumb() {
    if (!thumb)
        return;
    const float range = MaxOffset();
    thumb->Owner().SetActive(range > Negligible);
    // Also keeps the division by range below from meeting zero.
    if (range <= Negligible)
        return;
    const Rect track = RectTransform::Of(*thumb->Owner().Parent()).LocalRect();
    const float length = std::max(track.Height() * Transform().Height() / content->Height(), ShortestThumb);
    // The bottom runs from just under the track's top to its foot: on a track from 0 to 200, a
    // thumb of 50 goes from 150 to 0. The clamped offset keeps it on the track during a pull.
    const float bottom = Lerp(track.Max.Y - length, track.Min.Y, clamped(Offset()) / range);
    thumb->SetBox({thumb->Box().Min.X, bottom}, {thumb->Width(), length});
}

} // namespace Ravelnor::Engine
