/*
 * Starts, resumes and cuts short the timers that drive a unit's actions and effects. A timer that
 * has started is only unpaused, while one that has not is started and may get back the time it had
 * left. The special-boss delay is applied after that, because it adjusts the time left on a
 * running timer. Separately, the end of a cast is kept as a moment of real time.
 */
#include "game/battle/combat/UnitTimers.h"

#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/party/PartyMember.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr float QuietSeconds = 1;
constexpr float FirstActionEarliest = 0.9f;
constexpr float FirstActionLatest = 1.1f;

/// Cures and dispels wait until a special boss has cast what they are there to remove.
constexpr float CleanseDelaySeconds = 3;

/// No cast takes this long: the device's clock was set back.
constexpr double ImpossiblyBusySeconds = 10;

void resume(const Ref<Timer>& timer) {
    if (HasStarted(timer))
        timer->PauseTimer(false);
}

void startOrResume(Timer& timer, bool keepTimeLeft) {
    // Read before StartTimer(), so that the time the timer held can be put back over whatever
    // starting it sets. A saved 2.5 seconds runs on from 2.5; a saved 0 counts as nothing to keep.
    const float saved = timer.TimeLeft();
    if (timer.HasStarted)
        return timer.PauseTimer(false);
    timer.StartTimer();
    if (keepTimeLeft && saved != 0)
        timer.SetTimeLeft(saved);
}

// With 0.2 seconds left a timer moves to a random point between 0.9 and 1.1, so units held back
// together need not act together. From 1 second up it is left alone.
void holdBack(Timer& timer) {
    if (timer.TimeLeft() < QuietSeconds)
        timer.SetTimeLeft(RandomNumberManager::RangeFloat(FirstActionEarliest, FirstActionLatest));
}

void addActiveAbilities(const Leveler& leveler, UnlockableList& abilities) {
    for (const Ref<Unlockable>& each : leveler.Unlockables)
        if (each && each->Unlocked && each->UnlockableType != UnlockType::Passive && !each->IsTemporary())
            abilities.push_back(each);
    for (const Ref<Leveler>& prestige : leveler.PrestigeLevelers)
        addActiveAbilities(*prestige, abilities);
}

} // namespace

UnlockableList ActiveAbilitiesOf(const Leveler& leveler) {
    UnlockableList abilities;
    addActiveAbilities(leveler, abilities);
    return abilities;
}

void StartCoolDown(Leveler& leveler, bool delayTimersForSpecialBoss) {
    Timer& coolDown = *leveler.TimerInfo.CoolDownTimer;
    startOrResume(coolDown, true);
    if (delayTimersForSpecialBoss)
        holdBack(coolDown);
}

void StartCoolDown(Unlockable& unlockable, bool delayTimersForSpecialBoss) {
    Timer* coolDown = unlockable.TimerInfo.CoolDownTimer.Get();
    if (!coolDown)
        return;
    // It was paused with the cool-down, and while it has time left the ability cannot be used.
    resume(unlockable.TimerInfo.DurationTimer);

    startOrResume(*coolDown, !delayTimersForSpecialBoss);
    if (!delayTimersForSpecialBoss)
        return;
    // Set outright and not as a minimum: 12 seconds left become 3, and so does half a second.
    if (EffectKinds::CarriedBy(&unlockable).HasAny(EffectGroups::Cleansing))
        coolDown->SetTimeLeft(CleanseDelaySeconds);
    else
        holdBack(*coolDown);
}

void ResumeEffects(const Leveler& leveler) {
    for (const Ref<Unlockable>& effect : leveler.GetTemporaryUnlockables())
        resume(effect->TimerInfo.DurationTimer);
}

void ResumeTimers(const Leveler& leveler) {
    resume(leveler.TimerInfo.CoolDownTimer);
    for (const Ref<Unlockable>& ability : ActiveAbilitiesOf(leveler)) {
        if (ability->IsAutoUse) {
            resume(ability->TimerInfo.CoolDownTimer);
            resume(ability->TimerInfo.DurationTimer);
        }
    }
    ResumeEffects(leveler);
}

bool RemoveEffects(const Leveler& leveler, EffectKinds group) {
    bool changed = false;
    for (const Ref<Unlockable>& effect : leveler.GetTemporaryUnlockables()) {
        // Effects without a duration timer are passed over and do not count as a change.
        if (effect->TimerInfo.DurationTimer && EffectKinds::CarriedBy(effect.Get()).HasAny(group)) {
            effect->TimerInfo.DurationTimer->KillTimer(true);
            changed = true;
        }
    }
    return changed;
}

double BusySeconds(const PartyMember& member) {
    // A cast that ended gives a negative number. If 2 seconds remain and the clock goes back an
    // hour, the result is 3602 and the unit counts as free instead of standing still for that
    // hour.
    const double seconds = DateTime{member.BusyUntilTicks}.SecondsSince(Time::UtcNow());
    return seconds > 0 && seconds < ImpossiblyBusySeconds ? seconds : 0;
}

// Must be given less than 10 seconds, or BusySeconds() takes the unit for free at first.
void SetBusy(PartyMember& member, float seconds) {
    member.BusyUntilTicks = Time::UtcNow().AddSeconds(seconds).Ticks;
}

} // namespace Ravelnor::CurrentGame
