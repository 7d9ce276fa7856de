#pragma once

#include "engine/core/Vec2.h"

// What a component derives from to hear of the mouse or a finger. An event goes to the nearest object, from the one
// under the pointer upward, that has a handler of its kind. An exception ends that call alone.

namespace Ravelnor::Engine {

/// In screen pixels, origin bottom left.
struct PointerEvent {
    Vec2 Position;
    Vec2 Delta; ///< since the last event
    Vec2 PressPosition;
};

/// Takes a press, which then reaches no ancestor, neither as a press nor as a click.
class PointerDownHandler {
public:
    virtual void OnPointerDown(const PointerEvent& event) = 0;

    /// The press is over: released, cancelled or turned into a drag.
    virtual void OnPointerUp(const PointerEvent&) {}

protected:
    ~PointerDownHandler() = default;
};

/// Hears of a press and a release that were both on it, with no drag in between.
class PointerClickHandler {
public:
    virtual void OnPointerClick(const PointerEvent& event) = 0;

    /// Whether a click would do anything now; one that does not is still taken, and goes no further up.
    virtual bool TakesClicks() const { return true; }

protected:
    ~PointerClickHandler() = default;
};

/// Follows a press that moves. A drag that began always ends, even if it is cancelled or the object is hidden.
class DragHandler {
public:
    /// Whether a press that has moved so far, in canvas units, is a drag of this handler's. If not, the next one above
    /// is asked: that is how an empty slot leaves the drag to the list that it lies in.
    virtual bool IsDrag(Vec2 travelled) const { return travelled.Length() > DragThreshold; }

    virtual void OnBeginDrag(const PointerEvent& event) = 0;
    virtual void OnDrag(const PointerEvent& event) = 0;
    virtual void OnEndDrag(const PointerEvent& event) = 0;

protected:
    static constexpr float DragThreshold = 7;

    ~DragHandler() = default;
};

} // namespace Ravelnor::Engine
