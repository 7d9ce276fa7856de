#pragma once

#include "engine/core/System.h"
#include "engine/tween/RunningTween.h"

namespace Ravelnor::Engine {

/// Holds the running game's tweens and plays them on in each frame, oldest first. Private to the engine.
class TweenSystem : public System {
public:
    static TweenSystem& Current();

    /// A motion of null makes a sequence.
    Tween Start(const Object& target, std::unique_ptr<Motion> motion, float seconds);

    /// Sets a tween going from this moment.
    static void Launch(RunningTween& tween);

    /// Hands a tween over to the sequence that it becomes a step of. Null if it is one already.
    std::unique_ptr<RunningTween> Release(const RunningTween& tween);

    /// Those not yet discarded that pass a test.
    std::vector<RunningTween*> Matching(const std::function<bool(const RunningTween&)>& test) const;

    void Run(Phase phase) override;

private:
    std::vector<std::unique_ptr<RunningTween>> tweens; // entries are only removed between calls into the game
};

} // namespace Ravelnor::Engine
