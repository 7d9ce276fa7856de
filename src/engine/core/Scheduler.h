#pragma once

#include "engine/core/FrameTiming.h"
#include "engine/core/Routine.h"

#include <vector>

namespace Ravelnor::Engine {

/// Keeps the started routines and resumes each when its wait is over.
///
/// Waiting costs nothing per frame: routines lie in two heaps by deadline, one for each clock. Those due in one frame
/// resume by deadline, then by when they began to wait, each once.
class Scheduler {
public:
    explicit Scheduler(const FrameTiming& frameTiming) : timing(frameTiming) {}

    RoutineHandle Start(RoutineOwner& owner, Routine routine);
    void Stop(RunningRoutine& routine);
    void StopStartedBy(RoutineOwner& owner);
    void StopAllThatNeed(RoutineOwner& owner);

    /// Decides, before any game code runs in a frame, which routines that frame resumes.
    void CollectDue();
    void ResumeDue();
    void ResumeEndOfFrame();

    /// How late, in real seconds, the routine that is executing was resumed; 0 outside one. Routines and tweens that it
    /// starts count from when it was due, so that they keep their order with its own next wait.
    double Lateness() const { return currentLateness; }

    int RunningCount() const { return runningCount; }

    /// The waits in the heaps, with those of stopped routines that are yet to be passed over.
    int WaitCount() const { return static_cast<int>(inGameTime.size() + inRealTime.size()); }

private:
    friend class RoutinePromise;
    friend class RunningRoutine;

    /// One wait of one routine. It stays in its list when the routine is stopped, and is then passed over.
    struct Waiting {
        Ref<RunningRoutine> Sleeper;
        std::uint64_t Order = 0;
        double Deadline = 0;
        double Lateness = 0; ///< in real seconds, once due
    };
    enum class Outcome { Suspended, Finished, Stopped };

    RunningRoutine* adopt(RoutineOwner& owner, Routine routine);
    Outcome resume(RunningRoutine& routine, double lateness);
    void end(RunningRoutine& routine, Outcome outcome);

    void sleep(RunningRoutine& routine, Delay delay);
    bool join(RunningRoutine& routine, const RoutineHandle& other);
    bool runInner(RunningRoutine& routine, Routine inner);

    void push(std::vector<Waiting>& heap, RunningRoutine& routine, double deadline);
    void collect(std::vector<Waiting>& heap, double now, double scale);
    static bool isLater(const Waiting& a, const Waiting& b);

    const FrameTiming& timing;
    std::vector<Waiting> inGameTime;
    std::vector<Waiting> inRealTime;
    std::vector<Waiting> due;
    std::vector<Ref<RunningRoutine>> atEndOfFrame;
    std::uint64_t lastOrder = 0;
    double currentLateness = 0;
    int runningCount = 0;
};

} // namespace Ravelnor::Engine
