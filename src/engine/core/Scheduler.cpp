/*
 * Runs routines from start to end on top of coroutines. Start adopts a routine and resumes it at
 * once; each co_await then goes through await_transform, which files it in a heap, in the
 * end-of-frame list or with the routine it waits for. CollectDue has to precede ResumeDue, which
 * works through the list it made. Finished and stopped routines leave through end, which unlinks
 * and deletes them and sees to their waiters. The waiting lists hold Refs, so entries of deleted
 * routines turn up empty and are skipped.
 */
#include "engine/core/Scheduler.h"

#include "engine/core/Log.h"
#include "engine/core/RoutineOwner.h"
#include "engine/core/Runtime.h"

#include <memory>

namespace Ravelnor::Engine {

namespace {

Scheduler& scheduler() {
    return Runtime::Current().Routines();
}

} // namespace

/// A routine from its start to its end. The scheduler makes and deletes it.
class RunningRoutine : public Object {
public:
    RunningRoutine(Routine body, RoutineOwner& owner, const RoutineOwner* subject)
        : Body(std::move(body)), Owner(owner), Subject(subject) {}

    // Owns the coroutine frame, so deleting this object destroys the routine's locals too.
    Routine Body;
    RoutineOwner& Owner;
    const RoutineOwner* Subject;             ///< the object whose method it is, when that is not the owner
    Ref<RunningRoutine> Inner;               ///< the routine that it started and is waiting for
    std::vector<Ref<RunningRoutine>> Joined; ///< those waiting for it
    // Real seconds by which the last resumption was late; sleep takes them off the next wait.
    double Lateness = 0;
    // True while resume is running the frame, even when it is nested in an inner routine. The
    // frame must not be destroyed then.
    bool IsExecuting = false;
    bool IsStopping = false;
};

bool RoutineHandle::IsRunning() const {
    return routine && !routine->IsStopping;
}

void RoutineHandle::Stop() const {
    if (routine)
        scheduler().Stop(*routine);
}

// Rethrows inside Guarded so that the exception is handled there. The coroutine then goes to its
// final suspension, so a routine that threw counts as Finished.
void RoutinePromise::unhandled_exception() const {
    Guarded("A routine", [] { throw; });
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Delay delay) {
    scheduler().sleep(*running, delay);
    return {false};
}

// The scheduler returns true when it has arranged a later resumption; ready is the opposite, and
// the routine goes on without suspending.
RoutinePromise::Awaiter RoutinePromise::await_transform(const RoutineHandle& other) {
    return {!scheduler().join(*running, other)};
}

RoutinePromise::Awaiter RoutinePromise::await_transform(Routine&& inner) {
    return {!scheduler().runInner(*running, std::move(inner))};
}

RoutineHandle Scheduler::Start(RoutineOwner& owner, Routine routine) {
    // Held by Ref because a routine that ends before its first wait is deleted inside resume,
    // which leaves the returned handle empty.
    const Ref<RunningRoutine> running = adopt(owner, std::move(routine));
    if (running)
        resume(*running, currentLateness);
    return RoutineHandle(running);
}

void Scheduler::Stop(RunningRoutine& routine) {
    if (routine.IsStopping)
        return;
    // An executing routine is only marked, and resume ends it once it suspends. The mark is passed
    // on to the inner routine that it may be running, which would otherwise carry on.
    routine.IsStopping = true;
    if (!routine.IsExecuting)
        end(routine, Outcome::Stopped);
    else if (routine.Inner)
        Stop(*routine.Inner);
}

void Scheduler::StopStartedBy(RoutineOwner& owner) {
    // Stopping changes the owner's list and can end several routines, so the loop uses a copy of
    // Refs. The Owner test leaves out routines that others started on this object's methods.
    const std::vector<Ref<RunningRoutine>> routines(owner.routines.begin(), owner.routines.end());
    for (const Ref<RunningRoutine>& routine : routines)
        if (routine && &routine->Owner == &owner)
            Stop(*routine);
}

void Scheduler::StopAllThatNeed(RoutineOwner& owner) {
    // Owners are destroyed between calls into the game, so none of these is executing.
    while (!owner.routines.empty())
        end(*owner.routines.back(), Outcome::Stopped);
}

void Scheduler::CollectDue() {
    due.clear();
    // At scale 0 no game time wait comes due. One-frame waits are kept in the real time heap and
    // so still do.
    collect(inGameTime, timing.GameTime, timing.Scale);
    collect(inRealTime, timing.RealTime, 1);
    // Lateness is in real seconds for both clocks, which lets their waits be put in one order, the
    // longest overdue first.
    std::sort(due.begin(), due.end(), [](const Waiting& a, const Waiting& b) {
        return a.Lateness != b.Lateness ? a.Lateness > b.Lateness : a.Order < b.Order;
    });
}

void Scheduler::ResumeDue() {
    // With a Step of 0.02, a wait 0.01 late passes on 0.01. After a frame of 0.5, one that is 0.3
    // late passes on 0, so the stall does not shorten the waits that follow.
    const bool stalled = timing.RealDelta > timing.Step;
    for (const Waiting& waiting : due) {
        // A routine resumed earlier in this loop may have ended this one.
        if (!waiting.Sleeper)
            continue;
        const bool sleptThroughStall = stalled && waiting.Lateness > timing.Step;
        const bool waitedOneFrame = waiting.Deadline < 0;
        resume(*waiting.Sleeper, sleptThroughStall || waitedOneFrame ? 0 : std::min(waiting.Lateness, timing.Step));
    }
}

void Scheduler::ResumeEndOfFrame() {
    // The list is emptied first, so a routine that waits for the end of the frame again is resumed
    // in the next one.
    for (const Ref<RunningRoutine>& routine : std::exchange(atEndOfFrame, {}))
        if (routine)
            resume(*routine, 0);
}

RunningRoutine* Scheduler::adopt(RoutineOwner& owner, Routine routine) {
    if (!routine.frame)
        return nullptr;
    RoutinePromise& promise = routine.frame.promise();
    // The object whose method this is died before the routine started. Returning destroys the
    // unstarted frame.
    if (promise.hasSubject && !promise.subject)
        return nullptr;
    // Null when subject and owner are the same, so the routine is not entered twice in one list.
    const RoutineOwner* subject = promise.subject.Get() == &owner ? nullptr : promise.subject.Get();
    promise.running = new RunningRoutine(std::move(routine), owner, subject);
    owner.routines.push_back(promise.running);
    if (subject)
        subject->routines.push_back(promise.running);
    ++runningCount;
    return promise.running;
}

Scheduler::Outcome Scheduler::resume(RunningRoutine& routine, double lateness) {
    routine.Lateness = lateness;
    routine.IsExecuting = true;
    // Resumptions nest when a routine starts another, so the outer value is put back afterwards.
    const double outerLateness = std::exchange(currentLateness, lateness);
    routine.Body.frame.resume();
    currentLateness = outerLateness;
    routine.IsExecuting = false;

    Outcome outcome = Outcome::Suspended;
    // Completion is tested first: a routine that was told to stop but ran to its end still counts
    // as Finished.
    if (routine.Body.frame.done())
        outcome = Outcome::Finished;
    else if (routine.IsStopping || !routine.Owner.IsActive())
        outcome = Outcome::Stopped;
    if (outcome != Outcome::Suspended)
        end(routine, outcome);
    // The routine may be deleted by now; only the outcome may be used.
    return outcome;
}

void Scheduler::end(RunningRoutine& routine, Outcome outcome) {
    // Marked before Inner is stopped below: this routine is among Inner's waiters and must be
    // passed over there, not put to sleep.
    routine.IsStopping = true;
    std::erase(routine.Owner.routines, &routine);
    if (routine.Subject)
        std::erase(routine.Subject->routines, &routine);
    --runningCount;
    if (routine.Inner)
        Stop(*routine.Inner);

    // What the waiters need is taken out before the delete.
    const std::vector<Ref<RunningRoutine>> joined = std::move(routine.Joined);
    const double lateness = routine.Lateness;
    delete &routine;

    // Whoever stopped the routine is in the middle of something, so its waiters then go on in the next frame.
    for (const Ref<RunningRoutine>& waiter : joined) {
        if (!waiter || waiter->IsStopping)
            continue;
        // The waiter inherits the lateness: if the routine finished 0.01 late, a Wait(1) that
        // follows in the waiter ends 0.99 from now.
        if (outcome == Outcome::Finished)
            resume(*waiter, lateness);
        else
            sleep(*waiter, WaitForNextFrame());
    }
}

// Lateness is real time, so it is scaled before it comes off game time: at GameTime 10, scale 2
// and 0.01 late, Wait(1) gets the deadline 10 - 0.02 + 1 = 10.98. The negated test also makes a
// NaN wait last one frame.
void Scheduler::sleep(RunningRoutine& routine, Delay delay) {
    if (delay.Until == Delay::Kind::EndOfFrame)
        atEndOfFrame.push_back(routine);
    else if (!(delay.Seconds > 0))
        push(inRealTime, routine, -1); // before any real deadline, whatever the time scale
    else if (delay.Until == Delay::Kind::RealTime)
        push(inRealTime, routine, timing.RealTime - routine.Lateness + delay.Seconds);
    else
        push(inGameTime, routine, timing.GameTime - routine.Lateness * timing.Scale + delay.Seconds);
}

bool Scheduler::join(RunningRoutine& routine, const RoutineHandle& other) {
    if (!other.IsRunning())
        return false;
    other.routine->Joined.push_back(routine);
    return true;
}

bool Scheduler::runInner(RunningRoutine& routine, Routine inner) {
    routine.Inner = adopt(routine.Owner, std::move(inner));
    if (!routine.Inner)
        return false;
    // The inner routine runs before the outer one joins it. Had it joined earlier, an inner
    // routine that finished at once would make end resume the outer one while it is still
    // executing.
    switch (resume(*routine.Inner, routine.Lateness)) {
    case Outcome::Finished: return false;
    case Outcome::Stopped: sleep(routine, WaitForNextFrame()); return true;
    case Outcome::Suspended: break;
    }
    routine.Inner->Joined.push_back(routine);
    return true;
}

void Scheduler::push(std::vector<Waiting>& heap, RunningRoutine& routine, double deadline) {
    // With 10 running routines the sweep starts above 84 entries. Erasing breaks the heap order,
    // so the heap is rebuilt.
    if (heap.size() > 2 * static_cast<std::size_t>(runningCount) + 64) { // mostly the long waits of stopped routines
        std::erase_if(heap, [](const Waiting& waiting) { return !waiting.Sleeper; });
        std::make_heap(heap.begin(), heap.end(), isLater);
    }
    heap.push_back({routine, ++lastOrder, deadline, 0});
    std::push_heap(heap.begin(), heap.end(), isLater);
}

void Scheduler::collect(std::vector<Waiting>& heap, double now, double scale) {
    // The scale test also keeps the division below from dividing by zero.
    while (scale > 0 && !heap.empty() && heap.front().Deadline <= now + FrameTiming::Tolerance) {
        std::pop_heap(heap.begin(), heap.end(), isLater);
        Waiting waiting = heap.back();
        heap.pop_back();
        // Game time is turned back into real seconds: 0.1 overdue at scale 2 is 0.05 late.
        waiting.Lateness = waiting.Deadline < 0 ? timing.RealDelta : (now - waiting.Deadline) / scale;
        due.push_back(waiting);
    }
}

// Reversed on purpose: the standard heap functions keep the largest at the front, and here that
// has to be the earliest deadline.
bool Scheduler::isLater(const Waiting& a, const Waiting& b) {
    return a.Deadline > b.Deadline;
}

} // namespace Ravelnor::Engine
