/*
 * Owns the tweens and advances them in the Tweens phase of a frame. Start adds one and Launch
 * stamps it with the current frame, in which Run passes it over. Release empties an entry without
 * erasing it, and Run drops empty and finished entries only after its loop, so indices hold while
 * actions add or take tweens.
 */
#include "engine/tween/TweenSystem.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace Ravelnor::Engine {

TweenSystem& TweenSystem::Current() {
    return Runtime::Current().Use<TweenSystem>();
}

Tween TweenSystem::Start(const Object& target, std::unique_ptr<Motion> motion, float seconds) {
    RunningTween& tween = *tweens.emplace_back(std::make_unique<RunningTween>(target, std::move(motion), seconds));
    Launch(tween);
    return Tween(tween);
}

void TweenSystem::Launch(RunningTween& tween) {
    // A routine that starts a tween and then waits as long as it lasts must find it complete.
    tween.BirthFrame = Runtime::Current().Timing().Frame;
    tween.HeadStart = Runtime::Current().Routines().Lateness();
}

std::unique_ptr<RunningTween> TweenSystem::Release(const RunningTween& tween) {
    for (auto entry = tweens.rbegin(); entry != tweens.rend(); ++entry)
        if (entry->get() == &tween)
            return std::move(*entry);
    return nullptr;
}

// Steps of a sequence are not found, since Release has taken them out of the list.
std::vector<RunningTween*> TweenSystem::Matching(const std::function<bool(const RunningTween&)>& test) const {
    std::vector<RunningTween*> matches;
    for (const auto& tween : tweens)
        if (tween && test(*tween) && !tween->IsDiscarded() && (tween->IsPlaying() || tween->IsKept))
            matches.push_back(tween.get());
    return matches;
}

void TweenSystem::Run(Phase phase) {
    if (phase != Phase::Tweens)
        return;
    const FrameTiming& timing = Runtime::Current().Timing();
    for (std::size_t i = 0; i < tweens.size(); ++i) { // an action can add more
        RunningTween* tween = tweens[i].get();
        if (!tween || tween->BirthFrame == timing.Frame)
            continue;
        // The head start counts once: with a step of 0.02, a head start of 0.01 and a scale of
        // 0.5, the tween advances by 0.015, or by 0.03 in real time.
        tween->Elapsed += (timing.Step + std::exchange(tween->HeadStart, 0)) * (tween->IsRealTime ? 1 : timing.Scale);
        tween->PlayTo(tween->Elapsed);
    }
    std::erase_if(tweens, [](const auto& tween) {
        return !tween || tween->IsDiscarded() || !(tween->IsPlaying() || tween->IsKept);
    });
}

} // namespace Ravelnor::Engine
