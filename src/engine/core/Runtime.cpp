/*
 * Builds up, drives and takes down one run of the game. Frame fixes the order in which time,
 * scene, systems and routines advance, and later steps rely on what earlier ones prepared. Systems
 * are reached through byType, which only borrows pointers, while the systems vector owns them.
 */
#include "engine/core/Runtime.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/Scene.h"

#include <stdexcept>

namespace Ravelnor::Engine {

const Screen& Screen::Current() {
    return Runtime::Current().GetHost().Display;
}

Runtime::Runtime(const Host& runningOn)
    : Chance(runningOn.Seed), host(runningOn), scheduler(std::make_unique<Scheduler>(timing)),
      scene(std::make_unique<Scene>()) {
    if (current)
        throw std::logic_error("a game is already running");
    // Set last, so the scheduler and scene are constructed while Current() does not yet lead here.
    current = this;
}

Runtime::~Runtime() {
    // Goes first, while current, the scheduler and the systems still exist for whatever the
    // scene's objects use as they die.
    scene->Clear();
    while (!systems.empty()) {
        // A system can rely on those that it used when it was made.
        const std::unique_ptr<System> last = std::move(systems.back());
        systems.pop_back();
        // Find must not return a system that is being destroyed. The cast to void* gives the
        // address of the whole object, which is what Use stored for it.
        std::replace(byType.begin(), byType.end(), dynamic_cast<void*>(last.get()), static_cast<void*>(nullptr));
    }
    current = nullptr;
}

void Runtime::Frame(double realSeconds) {
    timing.Advance(realSeconds, TimeScale);
    // Fixed before game code runs, so a wait that begins during this frame is not resumed by
    // ResumeDue below.
    scheduler->CollectDue();
    scene->AdvanceLoad();
    run(Phase::Input);
    scene->StartNewComponents();
    scene->UpdateComponents();
    run(Phase::Tweens);
    scheduler->ResumeDue();
    run(Phase::Services);
    scene->StartNewComponents();
    run(Phase::Animation);
    scheduler->ResumeEndOfFrame();
    scene->DestroyPending();
    run(Phase::Layout);
}

void Runtime::SetPaused(bool paused) {
    // Repeating the present state neither notifies nor saves again.
    if (std::exchange(isPaused, paused) == paused)
        return;
    scene->NotifyPause(paused);
    if (paused)
        host.Settings.Save();
}

void Runtime::Quit() {
    scene->NotifyQuit();
    host.Settings.Save();
}

void Runtime::setProvided(std::size_t key, void* provided) {
    // Keys are counted across the process, so a key can lie well past the end; the gap is filled
    // with null, which Find reports as absent.
    byType.resize(std::max(byType.size(), key + 1));
    byType[key] = provided;
}

void Runtime::run(Phase phase) {
    // An index survives growth of the vector, and a system added during the phase still runs in
    // it.
    for (std::size_t i = 0; i < systems.size(); ++i) // running one can add another
        Guarded("A system", [&] { systems[i]->Run(phase); });
}

} // namespace Ravelnor::Engine
