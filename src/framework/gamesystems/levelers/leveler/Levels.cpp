/*
 * Adds unlockables to the level and activity changes of the base class. They are locked before the
 * level drops and unlocked when a level is reached or the leveler becomes active, so the base
 * class recalculates with the right ones in force. Abilities in use are paused and resumed along
 * with the leveler.
 */
#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::GameSystems {

void Leveler::SetActive(bool active) {
    if (active == IsActive)
        return;
    LevelerBase::SetActive(active);
    // At level 0 nothing is unlocked yet; onLevelReached sees to that when the first level comes.
    if (active && CurrentLevel > 0)
        unlockAutoUnlockables(true);
    pauseAbilitiesInUse(!active);
}

void Leveler::pauseAbilitiesInUse(bool pause) {
    for (const Ref<Unlockable>& each : Unlockables) {
        if (!each || !each->Unlocked || !each->IsAutoUse || each->CurrentUseType != InUseType::InUse)
            continue;
        for (const Ref<Utilities::Timer>& timer : {each->TimerInfo.CoolDownTimer, each->TimerInfo.DurationTimer})
            if (HasStarted(timer))
                timer->PauseTimer(pause);
    }
}

bool Leveler::onLevelReached(bool raiseEvents, bool raiseUnlockEvents) {
    const bool unlockedGlobal = unlockAutoUnlockables(raiseUnlockEvents);
    // The result tells moveToLevel whether the recalculation affects global values. A quiet move
    // reports false even if a global unlockable was unlocked.
    return raiseEvents && (unlockedGlobal || CurveInfo.UnlockableStatCurve);
}

void Leveler::SetLevel(int level, bool shouldActivateIfInActive, bool raiseEvents) {
    // Tested here as well as in the base method, because the locking below would otherwise happen
    // for a level that is then refused.
    if (!isLevelInRange(level))
        return;

    // Locking would kill an effect's timer, and so leave the effect on the unit for good.
    const auto isOutOfReach = [&](const Unlockable& each) {
        return each.Unlocked && each.UnlockLevel > level && !each.IsTemporary();
    };
    for (const Ref<Unlockable>& unlockable : selectUnlockables(isOutOfReach))
        unlockable->Lock(raiseEvents);
    LevelerBase::SetLevel(level, shouldActivateIfInActive, raiseEvents);
}

void Leveler::Reset(bool includePrestige, bool resetActive) {
    Reset(includePrestige, resetActive, false, false);
}

void Leveler::Reset(bool includePrestige, bool resetActive, bool includeUnlockables, bool includeAssets) {
    // Comes before the locking, for a locked effect would lose the timer that is to end it.
    EndTemporaryUnlockables();
    if (includeUnlockables)
        for (const Ref<Unlockable>& unlockable : GetUnlockables())
            unlockable->Lock(true);
    if (includeAssets)
        resetLook();
    // Runs last, since its return to level 1 unlocks what that level grants, and locking
    // afterwards would undo this.
    LevelerBase::Reset(includePrestige, resetActive);
}

} // namespace Ravelnor::GameSystems
