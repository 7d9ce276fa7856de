/*
 * Moves a leveler from level to level, either at once or after a timer has run. The public ways
 * in, LevelUp, LevelUpInstant, SetLevel and the timer's elapse, all end in moveToLevel, which sets
 * the level, lets the derived class react, recalculates, and clears the gathered costs. AddStat
 * feeds the first level-up cost and can set off a level-up when that is full.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "engine/core/Log.h"

namespace Ravelnor::GameSystems {

// False also means that the timer has been started and the level is still to come;
// levelUpTimerElapsed then grants it.
bool LevelerBase::LevelUp(bool raiseEvents) {
    if (!TimerInfo.LevelupOrUnlockTimer)
        return levelUp(raiseEvents);

    const int wholeSeconds = ToInt(CostInfo.LevelUpTimeCost->ValueComputed());
    TimerInfo.LevelupOrUnlockTimer->StartTimer(static_cast<float>(wholeSeconds));
    IsLevelingUp = true;
    if (raiseEvents)
        OnIsLevelingUp.Raise(*this);
    return false;
}

void LevelerBase::LevelUpInstant() {
    if (TimerInfo.LevelupOrUnlockTimer) {
        // Left running, the timer would elapse later and grant a second level.
        TimerInfo.LevelupOrUnlockTimer->KillTimer(false);
        IsLevelingUp = false;
    }
    levelUp(true);
}

void LevelerBase::levelUpTimerElapsed() {
    logRaised("OncostInfo.levelUpTimerElapsed()");
    IsLevelingUp = false; // also at the highest level, where no level comes of it
    levelUp(true);
}

bool LevelerBase::levelUp(bool raiseEvents) {
    if (CurrentLevel >= MaxLevels)
        return false;
    IsLevelingUp = false;
    moveToLevel(NextLevel(), raiseEvents, true);
    // The level has already been raised, so a leveler coming from level 0 is activated at level 1
    // and Leveler::SetActive finds a level to unlock for.
    if (!IsActive)
        SetActive(true);
    if (raiseEvents) {
        OnLevelUp.Raise(*this, CurrentLevel - 1, CurrentLevel);
        OnLevelChanged.Raise(*this, CurrentLevel - 1, CurrentLevel);
    }
    return true;
}

void LevelerBase::SetLevel(int level, bool shouldActivateIfInActive, bool raiseEvents) {
    if (!isLevelInRange(level))
        return;
    const int oldLevel = CurrentLevel;
    moveToLevel(level, raiseEvents, raiseEvents);
    if (!IsActive && shouldActivateIfInActive)
        SetActive(true);
    // Going from 5 to 3 raises OnLevelChanged(5, 3) alone; going from 3 to 5 raises OnLevelUp
    // first, provided the leveler is active.
    if (raiseEvents && level > oldLevel && IsActive)
        OnLevelUp.Raise(*this, oldLevel, level);
    if (raiseEvents && level != oldLevel)
        OnLevelChanged.Raise(*this, oldLevel, level);
}

void LevelerBase::moveToLevel(int level, bool raiseEvents, bool raiseUnlockEvents) {
    // Set first, because the recalculation below works on the current level.
    CurrentLevel = level;
    const bool affectsGlobal = onLevelReached(raiseEvents, raiseUnlockEvents);
    RecalculateAllStatsAndCostsForCurrentLevel(affectsGlobal, !raiseEvents);

    // What is gathered toward a level starts again.
    for (const Ref<Stat>& cost : CostsGlobal())
        cost->SetValue(0, false, false);
}

void LevelerBase::SetBaseLevelForCurve(int level, bool isCosts) {
    (isCosts ? BaseLevelForCurveCosts : BaseLevelForCurveStats) = level;
    RecalculateAllStatsAndCostsForCurrentLevel(true, true);
}

void LevelerBase::AddStat(double value) {
    if (CurrentLevel == MaxLevels)
        return;
    if (!IsActive) {
        Log::LogWarning("Leveler(" + ReferenceName +
                        ") Warning: AddStat failed, isActive = false. Must call SetActive() to use leveler.");
        return;
    }
    Stat& gathered = first(CostInfo.LevelUpCosts);
    gathered.Add(value, true);
    // Goes through LevelUp rather than levelUp, so a level-up timer still has to run before the
    // level is granted.
    if (gathered.IsMaxValue() && AutoLevelUp)
        LevelUp(true);
}

void LevelerBase::Reset(bool includePrestige, bool resetActive) {
    SetLevel(1, false, true);
    if (resetActive)
        SetActive(false);
    IsUnlocked = false;

    // Noted before the timers are killed. SetLevel recalculated while the boost was still on, so
    // the values have to be worked out again without it.
    const bool wasBoosting = IsBoosting;
    killTimers();
    if (wasBoosting)
        RecalculateAllStatsAndCostsForCurrentLevel(true, true);

    if (includePrestige)
        HasBeenActive = false;
    OnReset.Raise(*this);
    IsUnlockable();
}

} // namespace Ravelnor::GameSystems
