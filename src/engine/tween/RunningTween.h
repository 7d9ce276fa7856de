#pragma once

#include "engine/tween/Tween.h"

#include <memory>
#include <vector>

namespace Ravelnor::Engine {

/// What a tween does to its target.
class Motion {
public:
    virtual ~Motion() = default;

    /// Reads the value to start from.
    virtual void Begin() = 0;

    /// Swaps the ends, after Begin.
    virtual void Reverse() {}

    /// Shows the value at 0 (the start), 1 (the end), or anywhere between or beyond.
    virtual void Apply(float progress) = 0;
};

/// The state behind a Tween handle: a motion, or a list of steps, and how far it has played. Private to the engine.
class RunningTween : public Object {
public:
    struct Action {
        Ref<const Object> Owner;
        std::function<void()> Call;
    };

    RunningTween(const Object& target, std::unique_ptr<Motion> change, float seconds);

    Ref<const Object> Target;
    std::string Id;
    Ease Curve = Ease::OutQuad;
    float Overshoot = 0;
    double Delay = 0;
    int Loops = 1;
    bool IsRealTime = false;
    bool IsKept = false;
    Action WhenStarted;
    Action WhenCompleted;

    /// How it stands in the TweenSystem's time.
    std::int64_t BirthFrame = 0;
    double HeadStart = 0; ///< real seconds by which the routine that made it was late
    double Elapsed = 0;

    bool IsDiscarded() const { return isDiscarded || !Target; }
    bool IsPlaying() const { return !IsDiscarded() && !isComplete; }

    void Reverse();
    void AddStep(std::unique_ptr<RunningTween> step, bool besideLast);
    void AddInterval(double seconds);

    /// Plays on to this many seconds after it was made. Any number of loops takes the same work.
    void PlayTo(double time);
    void Rewind();
    void Kill(bool complete);

private:
    struct Step {
        double Start;
        std::unique_ptr<RunningTween> Part;
    };

    void showLoopAt(double time);
    void rewindSteps();
    static void call(const Action& action);

    std::unique_ptr<Motion> motion;
    std::vector<Step> steps;
    double loopSeconds;
    int loop = 0;
    unsigned rewinds = 0;
    bool hasBegun = false;
    bool isStarted = false;
    bool isComplete = false;
    bool isDiscarded = false;
};

} // namespace Ravelnor::Engine
