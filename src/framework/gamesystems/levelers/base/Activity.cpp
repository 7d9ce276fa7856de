/*
 * Switches a leveler on and off and runs its timed behaviour: the cooldown between uses, the boost
 * and the wait before it becomes active again. The handlers of elapsed timers call back into
 * SetActive, Use or the recalculation and then raise an event. Flags change before stats are
 * recalculated, because the calculation reads IsBoosting.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "engine/core/Log.h"
#include "framework/utilities/NumberText.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

namespace {

constexpr double ShortestCoolDownSeconds = 0.01f;
constexpr double LongestCoolDownSeconds = std::numeric_limits<float>::max();

} // namespace

void LevelerBase::SetActive(bool active) {
    if (std::exchange(IsActive, active) == active)
        return;
    // Comes before the recalculation so that a boost cut short no longer multiplies the stats.
    if (!active)
        killTimers();
    RecalculateAllStatsAndCostsForCurrentLevel(true, true);

    if (active) {
        useIfAutomatic();
        if (HasStarted(TimerInfo.UtilityTimer))
            TimerInfo.UtilityTimer->KillTimer(false);
        IsUnlocked = true;
        InactiveStatusDescription.clear();
        HasBeenActive = true;
        OnIsActive.Raise(*this);
    } else {
        // Has to follow killTimers, which would stop this wait too. When it elapses,
        // utilityTimerElapsed switches the leveler back on.
        if (TimerInfo.UtilityTimer)
            TimerInfo.UtilityTimer->StartTimer();
        OnDeactivated.Raise(*this);
    }
}

/// A killed timer never elapses, so what it was timing ends here.
void LevelerBase::killTimers() {
    TimerInfo.KillAllTimers();
    IsBoosting = false;
    IsLevelingUp = false;
}

void LevelerBase::utilityTimerElapsed() {
    logRaised("OnUtilityTimerElapsed()");
    SetActive(true);
    OnInactiveDurationElapsed.Raise(*this);
}

void LevelerBase::Use() {
    if (!CanUse())
        return;
    if (TimerInfo.CoolDownTimer) {
        const double seconds = CoolDownTimeCostGlobal().ValueComputedGlobal();
        // Clamped while still a double, so the cast stays within float's range; a cost of 0
        // becomes 0.01 seconds.
        TimerInfo.CoolDownTimer->StartTimer(
            static_cast<float>(std::clamp(seconds, ShortestCoolDownSeconds, LongestCoolDownSeconds)));
    }
    OnUsed.Raise(*this);
}

void LevelerBase::useIfAutomatic() {
    if (IsAutoUse)
        Use();
}

void LevelerBase::SetAutoUse(bool isAutoUse) {
    IsAutoUse = isAutoUse;
    TimerInfo.SetCoolDownRepeats(isAutoUse);
}

void LevelerBase::coolDownTimerElapsed() {
    // The next automatic use starts first, so its OnUsed comes before OnUsedCoolDownElapsed.
    useIfAutomatic();
    OnUsedCoolDownElapsed.Raise(*this);
}

void LevelerBase::coolDownTimerElapsedOffline(Utilities::Timer&, int times) {
    logRaised("OnUsedCoolDownElapsedOffline(" + Utilities::GroupedText(times) + ")");
    // At most one use is made, however many cooldowns passed; listeners get the count in times.
    useIfAutomatic();
    OnUsedCoolDownElapsedOffline.Raise(*this, times);
}

void LevelerBase::Boost() {
    // Without a timer nothing would end the boost, so it is not begun.
    if (!TimerInfo.BoostTimer)
        return;
    TimerInfo.BoostTimer->StartTimer();
    IsBoosting = true;
    RecalculateAllStatsAndCostsForCurrentLevel(true, true);
}

void LevelerBase::boostTimerElapsed() {
    logRaised("OnBoostTimerElapsed()");
    IsBoosting = false;
    RecalculateAllStatsAndCostsForCurrentLevel(true, true);
    OnBoostElapsed.Raise(*this);
}

void LevelerBase::logRaised(const std::string& event) const {
    Log::LogMessage("Leveler(" + ReferenceName + ") " + event + " raised.");
}

} // namespace Ravelnor::GameSystems
