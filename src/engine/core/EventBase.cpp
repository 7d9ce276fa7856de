/*
 * Links events through their own pointers into one list, and sums their counts on request.
 */
#include "engine/core/EventBase.h"

namespace Ravelnor::Engine {

EventBase::Subscriptions EventBase::CountAll() {
    Subscriptions all;
    for (const EventBase* event = first; event; event = event->next) {
        const Subscriptions one = event->count();
        all.Living += one.Living;
        all.Held += one.Held;
        // An emptied event stays listed, so only one that still holds subscriptions counts.
        all.Events += one.Held > 0;
    }
    return all;
}

void EventBase::enlist() {
    if (isListed)
        return;
    isListed = true;
    // A new event goes in front; its null previous tells unlist to move the head.
    next = first;
    if (first)
        first->previous = this;
    first = this;
}

void EventBase::unlist() {
    if (!isListed)
        return;
    (previous ? previous->next : first) = next;
    if (next)
        next->previous = previous;
    isListed = false;
}

} // namespace Ravelnor::Engine
