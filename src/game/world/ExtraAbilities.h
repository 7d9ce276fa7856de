#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// An ability that an area or a boss template gives to a unit, with changes to its numbers. 0 changes nothing.
struct ExtraAbilities {
    Ref<GameSystems::Unlockable> Unlockable;
    bool SingleUse = false; ///< the cool-down override is then the wait for its one use
    float TimeLeftOverride = 0;
    float CooldownOverride = 0;
    float DurationOverride = 0;
    float MultipleOverride = 0; ///< a factor on the modifier's multiple
    int UnlockLevelOverride = 0;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
