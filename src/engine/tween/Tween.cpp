/*
 * Passes calls on a tween handle to the running tween behind it. Changes go through one helper,
 * which skips them when the handle is empty or the tween is discarded, and returns a copy of the
 * handle so that calls can be chained. Append and Join also move a step out of the TweenSystem
 * into the sequence, which from then on owns and plays it.
 */
#include "engine/tween/Tween.h"

#include "engine/tween/TweenSystem.h"

#include <algorithm>

namespace Ravelnor::Engine {

namespace {

// Nothing happens for an empty handle, for the sequence itself, or for a step that the system no
// longer holds because a sequence has taken it.
void addStep(RunningTween& sequence, const Ref<RunningTween>& step, bool besideLast) {
    if (step && step.Get() != &sequence)
        if (std::unique_ptr<RunningTween> released = TweenSystem::Current().Release(*step))
            sequence.AddStep(std::move(released), besideLast);
}

} // namespace

template <class Change>
Tween Tween::with(Change change) const {
    // The change runs before this returns, which is why callers may capture their parameters by
    // reference.
    if (tween && !tween->IsDiscarded())
        change(*tween);
    return *this;
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return with([=](RunningTween& running) {
        running.Curve = ease;
        running.Overshoot = overshoot;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return with([=](RunningTween& running) { running.Delay = seconds > 0 ? seconds : 0; });
}

// A count below 1 becomes 1, so no value means endless play.
Tween Tween::SetLoops(int loops) const {
    return with([=](RunningTween& running) { running.Loops = std::max(loops, 1); });
}

Tween Tween::SetId(std::string id) const {
    return with([&](RunningTween& running) { running.Id = std::move(id); });
}

Tween Tween::SetRealTime(bool realTime) const {
    return with([=](RunningTween& running) { running.IsRealTime = realTime; });
}

Tween Tween::From() const {
    return with([](RunningTween& running) { running.Reverse(); });
}

Tween Tween::SetKept() const {
    return with([](RunningTween& running) { running.IsKept = true; });
}

Tween Tween::OnStart(const Object& owner, std::function<void()> action) const {
    return with([&](RunningTween& running) { running.WhenStarted = {owner, std::move(action)}; });
}

Tween Tween::OnComplete(const Object& owner, std::function<void()> action) const {
    return with([&](RunningTween& running) { running.WhenCompleted = {owner, std::move(action)}; });
}

Tween Tween::Append(Tween step) const {
    return with([&](RunningTween& running) { addStep(running, step.tween, false); });
}

Tween Tween::Join(Tween step) const {
    return with([&](RunningTween& running) { addStep(running, step.tween, true); });
}

Tween Tween::AppendInterval(float seconds) const {
    return with([=](RunningTween& running) { running.AddInterval(seconds); });
}

bool Tween::IsPlaying() const {
    return tween && tween->IsPlaying();
}

void Tween::Kill(bool complete) const {
    with([=](RunningTween& running) { running.Kill(complete); });
}

void Tween::Restart() const {
    with([](RunningTween& running) {
        // Rewinding clears the elapsed time, and Launch then sets a new birth frame, so that play
        // begins again in the next frame and not in this one.
        running.Rewind();
        TweenSystem::Launch(running);
    });
}

} // namespace Ravelnor::Engine
