#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

namespace {

/// A cool-down of this length marks an ability whose timing is not the director's to change.
constexpr float UntouchedCoolDown = 1000;

/// Visits the unit's owned abilities that have a cool-down, and then those of its prestige levelers.
template <class Visit>
void forEachAbility(const Leveler& unit, Visit visit) {
    const auto visitOwn = [&](const Leveler& owner) {
        for (const Ref<Unlockable>& each : owner.Unlockables)
            if (each && each->Unlocked && each->UnlockableType != UnlockType::Passive &&
                each->TimerInfo.CoolDownTimer && !each->IsTemporary())
                visit(*each);
    };
    visitOwn(unit);
    for (const Ref<Leveler>& prestige : unit.PrestigeLevelers)
        visitOwn(*prestige);
}

void pause(const Ref<Timer>& timer) {
    if (HasStarted(timer))
        timer->PauseTimer(true);
}

void pauseTimersForUnlockable(const Unlockable& unlockable) {
    pause(unlockable.TimerInfo.CoolDownTimer);
    pause(unlockable.TimerInfo.DurationTimer);
}

void rewind(Timer& timer, float seconds, bool randomize) {
    timer.SetTimeLeft(randomize
                          ? RandomNumberManager::RangeFloat(seconds * ConstantsManager::TimerRandomizationRangeMin,
                                                            seconds * ConstantsManager::TimerRandomizationRangeMax)
                          : seconds);
}

} // namespace

void GameManager::PauseTimers(Leveler& leveler, bool pauseBuffsDebuffs) {
    pause(leveler.TimerInfo.CoolDownTimer);
    forEachAbility(leveler, pauseTimersForUnlockable);
    if (pauseBuffsDebuffs)
        for (const Ref<Unlockable>& effect : leveler.GetTemporaryUnlockables())
            pauseTimersForUnlockable(*effect);
}

// The attack starts over, while an ability keeps what is left of its cool-down.
void GameManager::SetTimersTimeLeftToDefaultDuration(Leveler& leveler, bool randomize) {
    if (Timer* attack = leveler.TimerInfo.CoolDownTimer.Get())
        rewind(*attack, attack->DefaultDuration, randomize);
    forEachAbility(leveler, [&](const Unlockable& ability) {
        Timer& coolDown = *ability.TimerInfo.CoolDownTimer;
        if (ability.IsAutoUse && coolDown.DefaultDuration != UntouchedCoolDown)
            rewind(coolDown, coolDown.TimeLeft() != 0 ? coolDown.TimeLeft() : coolDown.DefaultDuration, randomize);
    });
}

} // namespace Ravelnor::CurrentGame
