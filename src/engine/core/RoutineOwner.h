#pragma once

#include "engine/core/Routine.h"

#include <vector>

namespace Ravelnor::Engine {

/// The side of a component that runs routines. They end when it is deactivated or destroyed.
class RoutineOwner : public Object {
public:
    RoutineOwner() = default;
    RoutineOwner(const RoutineOwner&) = delete;
    RoutineOwner& operator=(const RoutineOwner&) = delete;
    ~RoutineOwner() override;

    /// Runs the routine at once, up to its first wait. On an inactive owner it ends there.
    RoutineHandle StartRoutine(Routine routine);

    /// Ends the routines that this owner started.
    void StopAllRoutines();

    virtual bool IsActive() const = 0;

protected:
    /// Also ends those that others started on this object's methods.
    void stopRoutinesBeforeDestruction();

private:
    friend class Scheduler;

    mutable std::vector<RunningRoutine*> routines; // started by this object, or running one of its methods
};

} // namespace Ravelnor::Engine
