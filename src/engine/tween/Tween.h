#pragma once

#include "engine/core/Ref.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <string>

namespace Ravelnor::Engine {

class RunningTween;

/// A handle to a value's change over time, or to a sequence of such changes. Tweens.h makes them.
///
///     Tweens::Move(coin, counter, 0.4f).SetEase(Ease::InBack).SetDelay(0.1f).OnComplete(*this, [this] { pay(); });
///
/// A tween plays from the next frame on, in game time, and reads its start value when its delay is over. It is
/// discarded when it completes, is killed or loses its target, and everything done with the handle is then harmless.
class Tween {
public:
    Tween() = default;
    explicit Tween(Ref<RunningTween> running) : tween(running) {}

    /// Without one a tween eases OutQuad, and a jump or a shake is linear. A sequence has no ease of its own.
    Tween SetEase(Ease ease, float overshoot = 0) const;
    Tween SetDelay(float seconds) const;

    /// Plays this many times in all, each time from the start.
    Tween SetLoops(int loops) const;

    /// A name to kill it by.
    Tween SetId(std::string id) const;

    /// Makes it independent of the time scale.
    Tween SetRealTime(bool realTime = true) const;

    /// Turns it round: the value jumps at once to the one that was given, and goes back to where it was.
    Tween From() const;

    /// Keeps it after it completes, so that it can be restarted.
    Tween SetKept() const;

    /// Called, while the owner lives, when the delay is over and when the last loop ends.
    Tween OnStart(const Object& owner, std::function<void()> action) const;
    Tween OnComplete(const Object& owner, std::function<void()> action) const;

    /// For a sequence: the step is taken over and plays after everything so far, or beside the last step.
    Tween Append(Tween step) const;
    Tween Join(Tween step) const;
    Tween AppendInterval(float seconds) const;

    /// True until it completes or is killed, its delay included.
    bool IsPlaying() const;

    /// Discards it. Completing first jumps to the end and calls the actions that are still due.
    void Kill(bool complete = false) const;

    /// Plays it again from the beginning, delay included, between the same values.
    void Restart() const;

private:
    template <class Change>
    Tween with(Change change) const;

    Ref<RunningTween> tween;
};

} // namespace Ravelnor::Engine
