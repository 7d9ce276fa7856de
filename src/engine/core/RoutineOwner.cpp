/*
 * Passes a component's routine calls on to the current Runtime's scheduler. The stopping methods
 * look at the list first, so an owner without routines needs no Runtime.
 */
#include "engine/core/RoutineOwner.h"

#include "engine/core/Runtime.h"
#include "engine/core/Scheduler.h"

namespace Ravelnor::Engine {

// The derived part is already gone here. A class whose routines use that part has to call
// stopRoutinesBeforeDestruction in its own destructor; this call then finds nothing left.
RoutineOwner::~RoutineOwner() {
    stopRoutinesBeforeDestruction();
}

RoutineHandle RoutineOwner::StartRoutine(Routine routine) {
    return Runtime::Current().Routines().Start(*this, std::move(routine));
}

void RoutineOwner::StopAllRoutines() {
    if (!routines.empty())
        Runtime::Current().Routines().StopStartedBy(*this);
}

void RoutineOwner::stopRoutinesBeforeDestruction() {
    if (!routines.empty())
        Runtime::Current().Routines().StopAllThatNeed(*this);
}

} // namespace Ravelnor::Engine
