/*
 * Puts temporary copies of unlockables on a leveler as effects and takes them off again.
 * AddTemporaryUnlockable prolongs a matching effect or clones a new one, lists it, starts it and
 * recalculates. Its end arrives through OnDurationElapsed, where endTemporaryUnlockable unlists
 * and destroys the copy and recalculates again. OnTemporaryUnlockableAdded is raised with true at
 * the start and false at the end.
 */
#include "framework/gamesystems/levelers/Leveler.h"

#include "framework/utilities/MonoFactoryManager.h"

namespace Ravelnor::GameSystems {

using Utilities::MonoFactoryManager;
using Utilities::Timer;

namespace {

bool actsOverTime(const Unlockable& effect) {
    const AttributeList& attributes = effect.StatModifier.Attributes;
    return HasValue(attributes, AttributeValue::EffectType_Damage) ||
           HasValue(attributes, AttributeValue::EffectType_Heal);
}

} // namespace

UnlockableList Leveler::GetTemporaryUnlockables() const {
    return selectUnlockables([](const Unlockable& each) { return each.IsTemporary(); });
}

bool Leveler::HasTemporaryUnlockable(AttributeValue value) const {
    return findUnlockable(
        [&](const Unlockable& each) { return each.IsTemporary() && HasValue(each.StatModifier.Attributes, value); });
}

Unlockable& Leveler::AddTemporaryUnlockable(const Unlockable& unlockable) {
    Unlockable* present = findUnlockable([&](const Unlockable& each) {
        return each.TimerInfo.DurationTimer && each.Id == unlockable.Id && each.IsTemporary();
    });
    // Prolonging adds the full default duration to what is left: 3 left with a default of 10 gives
    // 13. Neither a recalculation nor an event follows, since the factors are unchanged. An effect
    // without a duration timer is not matched, so adding it again makes a second copy.
    if (present) {
        Timer& duration = *present->TimerInfo.DurationTimer;
        duration.SetTimeLeft(duration.TimeLeft() + duration.DefaultDuration);
        return *present;
    }

    Unlockable& effect = cloneAsEffect(unlockable);
    // Both values are captured for the end of the effect, so that it recalculates with the same
    // scope as the start. An effect that modifies no stat asks for a read-only pass.
    const bool affectsGlobal = effect.StatModifier.IsGlobal;
    const bool readOnly = !effect.StatModifier.StatType;
    if (effect.TimerInfo.DurationTimer && actsOverTime(effect))
        effect.TimerInfo.DurationTimer->OnTick.Add(
            *this, [this, ticking = Ref<Unlockable>(effect)] { OnUnlockableOnTick.Raise(*this, *ticking); });
    // Listed before Use, so whatever reacts to the start already finds the effect here.
    Unlockables.push_back(effect);

    effect.Use();
    if (HasStarted(effect.TimerInfo.CoolDownTimer))
        effect.TimerInfo.CoolDownTimer->PauseTimer(true); // an effect never cools down on its target
    effect.OnDurationElapsed.Add(*this, [this, affectsGlobal, readOnly](Unlockable& ended) {
        endTemporaryUnlockable(ended, affectsGlobal, readOnly);
    });

    RecalculateAllStatsAndCostsForCurrentLevel(affectsGlobal, readOnly);
    OnTemporaryUnlockableAdded.Raise(*this, true);
    return effect;
}

/// The copy lies under its target, so it outlives its caster and goes with the target.
Unlockable& Leveler::cloneAsEffect(const Unlockable& source) {
    Unlockable& effect = MonoFactoryManager::Instance()->Clone(source, &Owner(), true, false, "");
    // The copy keeps the source's root leveler as its parent, so GetUnlockableMultiple takes the
    // unlockable curve from there and not from the target.
    effect.ParentLeveler = source.RootLeveler();
    effect.ParentUnlockable = source.ParentUnlockable;
    effect.Unlock(true);
    effect.NeedsPersist = false;
    effect.UnlockableType = UnlockType::Active;
    effect.StatModifier.Attributes.push_back(Attribute(AttributeValue::EffectType_AddedByLeveler));
    // The copy starts with empty timers, so it takes over none of the time running on its source.
    for (const Ref<Timer>& timer : {effect.TimerInfo.CoolDownTimer, effect.TimerInfo.DurationTimer})
        if (timer)
            timer->SetTimeLeft(0);
    effect.Initialize();
    return effect;
}

void Leveler::endTemporaryUnlockable(Unlockable& effect, bool affectsGlobal, bool readOnly) {
    effect.OnDurationElapsed.RemoveAll(*this); // a listener below may end it again
    if (effect.TimerInfo.DurationTimer)
        effect.TimerInfo.DurationTimer->OnTick.RemoveAll(*this);
    // Listeners hear of the end while the effect is still in the list.
    OnTemporaryUnlockableAdded.Raise(*this, false);

    // Unlisted before the recalculation below, so its factor no longer counts, and before Destroy,
    // so the list keeps no reference to it. Matching by address leaves other effects with the same
    // id in place.
    std::erase_if(Unlockables, [&](const Ref<Unlockable>& each) { return each.Get() == &effect; });
    if (effect.AssetsGame.AssetInfoAbility)
        effect.AssetsGame.AssetInfoAbility->Kill();
    effect.SubscribeToEvents(false);
    effect.ParentLeveler = nullptr;
    MonoFactoryManager::Instance()->Destroy(effect, 0, "");
    RecalculateAllStatsAndCostsForCurrentLevel(affectsGlobal, readOnly);
}

void Leveler::EndTemporaryUnlockables() {
    // Each end erases from Unlockables, so the loop runs over the separate list that
    // GetTemporaryUnlockables returns.
    for (const Ref<Unlockable>& effect : GetTemporaryUnlockables()) {
        // An effect without a duration timer has nothing to run out, so the event is raised by
        // hand to reach endTemporaryUnlockable.
        if (effect->TimerInfo.DurationTimer)
            effect->TimerInfo.DurationTimer->KillTimer(true);
        else
            effect->OnDurationElapsed.Raise(*effect);
    }
}

} // namespace Ravelnor::GameSystems
