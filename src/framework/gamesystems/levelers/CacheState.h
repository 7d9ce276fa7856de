#pragma once

#include "engine/core/Time.h"

namespace Ravelnor::GameSystems {

/// Whether something that a leveler computed may still be used: nothing has changed, and it is not too old.
struct CacheState {
    bool IsValid = false;
    Engine::DateTime LastRefreshed;

    bool IsFresh(float timeoutSeconds) const {
        if (!IsValid || !LastRefreshed.IsSet())
            return false;
        const double age = Engine::Time::UtcNow().SecondsSince(LastRefreshed);
        return age >= 0 && age < timeoutSeconds; // a clock that was set back must not freeze the numbers
    }

    void MarkRefreshed() {
        IsValid = true;
        LastRefreshed = Engine::Time::UtcNow();
    }
};

} // namespace Ravelnor::GameSystems
