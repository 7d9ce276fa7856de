/*
 * Plays a tween, which is a motion or a list of steps that are tweens themselves, to a given time.
 * PlayTo takes off the delay, calls the start action, has showLoopAt move the motion or pass the
 * time down to the steps, and calls the completion action at the end. Actions can kill or rewind
 * the tween meanwhile, so its state is checked again after them.
 */
#include "engine/tween/RunningTween.h"

#include "engine/core/FrameTiming.h"
#include "engine/core/Log.h"
#include "engine/core/Numbers.h"

#include <utility>

namespace Ravelnor::Engine {

namespace {

constexpr double Forever = std::numeric_limits<double>::infinity();

} // namespace

RunningTween::RunningTween(const Object& target, std::unique_ptr<Motion> change, float seconds)
    : Target(target), motion(std::move(change)), loopSeconds(seconds > 0 ? seconds : 0) {}

void RunningTween::Reverse() {
    if (!motion)
        return;
    // Marked as begun, or PlayTo would read the start value again after the jump made here.
    hasBegun = true;
    motion->Begin();
    motion->Reverse();
    motion->Apply(0);
}

void RunningTween::AddStep(std::unique_ptr<RunningTween> step, bool besideLast) {
    const double start = besideLast && !steps.empty() ? steps.back().Start : loopSeconds;
    // The step's delay and loops are read only here, so they must be set before it is added.
    // Appended at 2 seconds, a step with a delay of 0.5 and 2 loops of 1 second makes the length
    // 4.5.
    loopSeconds = std::max(loopSeconds, start + step->Delay + step->loopSeconds * step->Loops);
    steps.push_back({start, std::move(step)});
}

void RunningTween::AddInterval(double seconds) {
    loopSeconds += std::max(seconds, 0.0);
}

void RunningTween::PlayTo(double time) {
    time -= Delay;
    if (!IsPlaying() || time < -FrameTiming::Tolerance)
        return;

    // An action can kill or restart this tween, and then this call has nothing more to do.
    const auto interrupted = [this, before = rewinds] { return !IsPlaying() || rewinds != before; };
    if (!std::exchange(isStarted, true))
        call(WhenStarted);
    if (interrupted())
        return;
    if (motion && !std::exchange(hasBegun, true))
        motion->Begin();

    const bool isOver = time >= loopSeconds * Loops - FrameTiming::Tolerance;
    // With 3 loops of 2 seconds, a first call at time 5 gives loop 2: the end is shown once, the
    // steps are rewound, and play goes on 1 second in. A length of 0 is already over, so it is
    // never divided by.
    if (const int current = isOver ? Loops : ToInt(time / loopSeconds); current > loop) {
        showLoopAt(Forever);
        if (interrupted())
            return;
        loop = current;
        rewindSteps();
    }
    if (!isOver)
        return showLoopAt(time - loop * loopSeconds);
    // Set before the action is called, so that a restart made in it is not undone.
    isComplete = true;
    call(WhenCompleted);
}

void RunningTween::Rewind() {
    ++rewinds;
    Elapsed = 0;
    loop = 0;
    isStarted = isComplete = false;
    rewindSteps();
}

void RunningTween::Kill(bool complete) {
    if (complete)
        PlayTo(Forever);
    isDiscarded = true;
}

void RunningTween::showLoopAt(double time) {
    if (motion)
        motion->Apply(time >= loopSeconds ? 1 : Evaluate(Curve, static_cast<float>(time / loopSeconds), Overshoot));
    for (std::size_t i = 0, before = rewinds; i < steps.size() && IsPlaying() && rewinds == before; ++i)
        steps[i].Part->PlayTo(time - steps[i].Start);
}

void RunningTween::rewindSteps() {
    for (const Step& step : steps)
        step.Part->Rewind();
}

void RunningTween::call(const Action& action) {
    if (action.Owner)
        Guarded("A tween's action", std::function(action.Call)); // a copy, since it may replace itself
}

} // namespace Ravelnor::Engine
