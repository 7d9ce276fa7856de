/*
 * Queues what the host reports and, in the Input phase, turns it into calls on the handlers of
 * scene objects. A press finds its takers once, from the object under it upward, and keeps them
 * until it ends or a drag takes over. However a press ends, endPress clears that state and tells
 * whoever still holds the press or the drag.
 */
#include "engine/canvas/Pointer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Ravelnor::Engine {

namespace {

/// The nearest object, from this one upward, that has any of these kinds of component.
template <class... Handlers>
SceneObject* nearestWith(SceneObject* object) {
    while (object && !(object->Get<Handlers>() || ...))
        object = object->Parent();
    return object;
}

// Stops at a press handler too, so that a click does not pass it to reach an ancestor. If that
// object has no click handler, send finds nothing to call.
SceneObject* clickTaker(SceneObject* hit) {
    return nearestWith<PointerClickHandler, PointerDownHandler>(hit);
}

template <class Handler>
void send(Ref<SceneObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) // a handler can add components
        if (auto* handler = dynamic_cast<Handler*>(object->Components()[i].get()))
            Guarded("The pointer on " + object->Path(), [&] { (handler->*method)(event); });
}

} // namespace

Pointer& Pointer::Current() {
    return Runtime::Current().Use<Pointer>();
}

void Pointer::Run(Phase phase) {
    if (phase != Phase::Input)
        return;
    // The queue is emptied before delivery, so a report that a handler makes waits for the next
    // run and does not disturb this loop.
    for (const Report& report : std::exchange(reports, {}))
        deliver(report);
}

void Pointer::deliver(const Report& report) {
    switch (report.What) {
    case Kind::Down: return press(report.Position);
    case Kind::Move: return moveTo(report.Position);
    case Kind::Up: return release(report.Position);
    case Kind::Cancel: return endPress();
    case Kind::Wheel:
        if (SceneObject* view = nearestWith<ScrollView>(HitTest(report.Position)))
            view->Get<ScrollView>()->TurnWheel(report.Notches);
    }
}

void Pointer::press(Vec2 position) {
    endPress(); // in case the host never saw the last release
    isDown = true;
    event = {position, {}, position};
    SceneObject* hit = HitTest(position);
    // A view that catches the press keeps it from what lies inside: nobody gets a press or a
    // click, but a drag can still begin from the view upward.
    if (SceneObject* view = nearestWith<ScrollView>(hit); view && view->Get<ScrollView>()->Catch()) {
        touched = view;
        return;
    }
    touched = hit;
    pressed = nearestWith<PointerDownHandler>(hit);
    clickable = clickTaker(hit);
    send(pressed, &PointerDownHandler::OnPointerDown, event);
}

void Pointer::moveTo(Vec2 position) {
    if (!isDown || position == event.Position)
        return;
    event.Delta = position - std::exchange(event.Position, position);
    if (!dragged)
        beginDragIfFarEnough();
    // Ending the press clears the dragged object, so the send below then reaches nobody.
    if (dragged && !dragged->IsActive())
        endPress();
    send(dragged, &DragHandler::OnDrag, event);
}

void Pointer::beginDragIfFarEnough() {
    const Canvas* canvas = touched && touched->IsActive() ? touched->GetInParents<Canvas>() : nullptr;
    if (!canvas)
        return;
    // Handlers judge distance in canvas units: at a scale of 2, 12 pixels are 6 units, short of
    // the default threshold of 7.
    const Vec2 travelled = (event.Position - event.PressPosition) / canvas->ScaleFactor();
    SceneObject* taker = nearestWith<DragHandler>(touched.Get());
    while (taker && !taker->Get<DragHandler>()->IsDrag(travelled))
        taker = nearestWith<DragHandler>(taker->Parent());
    if (!taker)
        return;
    dragged = taker;
    // With no clickable left, the release cannot click. The pressed handler hears its end before
    // the drag begins.
    touched = clickable = nullptr;
    letGoOfPressed();
    send(dragged, &DragHandler::OnBeginDrag, event);
}

void Pointer::release(Vec2 position) {
    // The last stretch of movement may itself start a drag, which rules out the click decided
    // next.
    moveTo(position);
    const Ref<SceneObject> clicked =
        clickable && clickTaker(HitTest(position)) == clickable.Get() ? clickable : nullptr;
    endPress();
    send(clicked, &PointerClickHandler::OnPointerClick, event);
}

void Pointer::letGoOfPressed() {
    send(std::exchange(pressed, nullptr), &PointerDownHandler::OnPointerUp, event);
}

void Pointer::endPress() {
    isDown = false;
    touched = clickable = nullptr;
    letGoOfPressed();
    send(std::exchange(dragged, nullptr), &DragHandler::OnEndDrag, event);
}

} // namespace Ravelnor::Engine
