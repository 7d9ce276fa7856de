// What happens when a launched attack or ability arrives, and when an effect ticks.

#include "game/battle/BattleController.h"

#include "engine/core/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/combat/CombatLooks.h"
#include "game/battle/combat/CombatText.h"
#include "game/battle/combat/Damage.h"
#include "game/battle/combat/Rage.h"
#include "game/battle/combat/SpellEffectTargets.h"
#include "game/battle/combat/UnitTimers.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/battle/visuals/SpellEffect.h"
#include "game/director/GameManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

// In seconds. A slow leaves at least this much on the countdown, so even a blow that is about to
// fall is put off.
constexpr float SlowedCoolDownFloor = 1.5f;
constexpr const char* GroundLayer = "Battlefield Shadow";

/// The effects of these abilities ride on a blow that has already made its target flinch.
constexpr std::string_view AttackRiderPrefix = "at";

// One row pairs the effect type that an ability must declare with the group of effects it then
// takes off its target, and the words for the log.
struct Cleanse {
    AttributeValue Kind;
    EffectKinds Removes;
    const char* Logged;
};
// The order decides, because cleanse stops at the first row that matches: an ability that declares
// both a cure and a dispel carries out the cure alone.
constexpr Cleanse Cleanses[] = {
    {AttributeValue::EffectType_Cure, EffectGroups::Curable, "cured"},
    {AttributeValue::EffectType_ClearDOT, EffectGroups::DamageOverTime, "cleared of DOT's"},
    {AttributeValue::EffectType_Dispel, EffectGroups::Beneficial, "dispelled"},
};

/// The hit effect, if it is one that plays on each unit that is hit.
const SpellEffect* effectOnUnit(const AssetInfoAbility* visuals) {
    // Null when there are no visuals, no hit effect, or one that plays at a fixed place, so
    // callers need a single test.
    const SpellEffect* effect = visuals ? visuals->SpellEffectHit.Get() : nullptr;
    return effect && !IsSpellEffectTargetStaticLocation(effect->PositionHit) ? effect : nullptr;
}

SceneObject* figureOf(Leveler& leveler) {
    const Unlockable* display = leveler.GetUnlockableForDisplay();
    return display ? &display->Owner() : leveler.AssetsGame().Transform.Get();
}

/// A slow or a haste also moves the attack that is already counting down.
void adjustCoolDown(Leveler& leveler, const StatModifier& modifier) {
    if (modifier.StatType.Code() != StatCode::CoolDownTime)
        return;
    Timer& coolDown = *leveler.TimerInfo.CoolDownTimer;
    // A multiple above 1 slows. With 0.4 seconds left a slow raises the countdown to 1.5, while
    // 2.0 stays as it is. A haste cuts 3.0 seconds down to one attack period of, say, 2.0, but
    // does not lengthen a shorter wait.
    coolDown.SetTimeLeft(modifier.Multiple > 1
                             ? std::max(coolDown.TimeLeft(), SlowedCoolDownFloor)
                             : std::min(coolDown.TimeLeft(), static_cast<float>(SecondsPerAttack(leveler))));
}

} // namespace

// Carries one outcome from the launch to the landing. Units and abilities can go during the wait
// and leave their references empty, so they are tested afterwards, before land applies the
// outcome.
Routine BattleController::queueTargetReceiveAttack(Ref<Leveler> attacker, PotentialTargeDamage target, float delay,
                                                   Ref<Unlockable> unlockable) {
    // Taken before the wait, so that isRunning is asked about the battle of the launch and not
    // about the one that is current at the landing.
    const int thisBattleIndex = battleIndex;
    // Remembered now because an ability that vanishes during the wait leaves the same empty
    // reference as a basic attack, and the hit would otherwise land as one.
    const bool isAbility = static_cast<bool>(unlockable);
    if (delay > 0)
        co_await Wait(delay);

    if (!attacker || !target.Target || (isAbility && !unlockable))
        co_return;
    // An ability for allies may still arrive after the battle, so a heal that is already under way
    // is not lost.
    if (!isRunning(thisBattleIndex) && !UnlockableTargetsAllies(unlockable.Get()))
        co_return;
    // The member is looked up at the landing, so a target that has died or left its party by now
    // takes nothing.
    if (PartyMember* member = findMember(*target.Target); member && member->IsAlive())
        land(Hit{*attacker, *member, unlockable.Get(), target});
}

// Settles a hit along one path: evaded, basic attack, instant damage, instant heal, or else
// cleansing and a lasting effect. A duration timer on the ability sends it down the last path even
// if it declares damage, which then comes from the ticks in unlockableOnTick.
void BattleController::land(const Hit& hit) {
    // A hit that did not raise the count must not lower it, and the test against zero keeps it
    // from turning negative.
    if (hit.Outcome.IsProjectileCounted && hit.Target.ProjectilesMovingTowardsMe > 0)
        --hit.Target.ProjectilesMovingTowardsMe;
    showArrival(hit);

    if (hit.Outcome.IsEvade)
        return evadeAttack(*hit.Target.Leveler);
    if (!hit.Ability)
        return strike(hit, BusySeconds(hit.Target) == 0); // nobody flinches in the middle of a cast

    const EffectKinds effectTypes = EffectKinds::DeclaredBy(*hit.Ability);
    const bool lasts = static_cast<bool>(hit.Ability->TimerInfo.DurationTimer);
    // Damage is asked first, so an instant ability that declares both damage and healing strikes
    // and does not heal.
    if (!lasts && effectTypes.Has(AttributeValue::EffectType_Damage))
        return strike(hit, true);
    if (!lasts && effectTypes.Has(AttributeValue::EffectType_Heal))
        return heal(findMember(hit.Attacker), hit.Target, hit.Ability, hit.Outcome.Damage, hit.Outcome.IsCritical);

    // Cleansing goes first, so that the effect which the same ability leaves behind is not swept
    // away with the old ones.
    cleanse(hit, effectTypes);
    if (lasts)
        applyEffect(hit, effectTypes);
}

void BattleController::showArrival(const Hit& hit) {
    AssetInfoAbility* visuals = VisualsOf(hit.Attacker, hit.Ability);
    if (!visuals)
        return;
    // An ability that leaves an effect is shown by that.
    if (const SpellEffect* effect = effectOnUnit(visuals);
        effect && !(hit.Ability && hit.Ability->TimerInfo.DurationTimer))
        playHitEffect(*visuals, hit.Attacker, hit.Target, 0, "",
                      effect->AudioClipInfoOverridden ? &effect->AudioClipInfo : nullptr);
    PlayImpact(*visuals);
}

// The visuals must have a hit effect, which the callers here test first. An attacker who has left
// is passed on as null.
void BattleController::playHitEffect(AssetInfoAbility& visuals, const Ref<Leveler>& attacker, const PartyMember& target,
                                     float seconds, const char* layer, const AudioClipInfo* sound) {
    const SpellEffect& effect = *visuals.SpellEffectHit;
    const SpellEffectTargetInfo info = GetSpellEffectTargetInfo(attacker ? findMember(*attacker) : nullptr, target,
                                                                effect.PositionCast, effect.PositionHit);
    SceneObject* follows = IsSpellEffectTargetStaticLocation(effect.PositionHit) ? nullptr : figureOf(*target.Leveler);
    visuals.PlayHit(info, follows, target.Leveler->AssetsGame().IsFlippedX, seconds, scaleMultiplier, layer,
                    CombatVolume, sound);
}

// Draws the effect and does no harm or healing. Unlike the attack, it does not ask whether the
// target lives or the battle still runs, just whether the unit and the effect are still there.
Routine BattleController::queueTargetReceiveSpellEffect(Ref<Leveler> attacker, Ref<Leveler> target, float delay,
                                                        Ref<AssetInfoAbility> visuals, bool isRageAbility) {
    if (delay > 0)
        co_await Wait(delay);
    const PartyMember* member = target ? findMember(*target) : nullptr;
    if (!member || !visuals || !visuals->SpellEffectHit)
        co_return;

    // What is drawn on the ground stays there, under the units.
    const SpriteRenderer* sprite = visuals->SpellEffectHit->SpriteRenderer.Get();
    const bool rises = isRageAbility && !(sprite && sprite->Layer.Name() == GroundLayer);
    playHitEffect(*visuals, attacker, *member, 0, rises ? RageLayer : "", nullptr);
}

void BattleController::strike(const Hit& hit, bool showDamageTakenAnimation) {
    // Zero damage is shown as a resisted hit, with the type that stopped it.
    if (hit.Outcome.Damage == 0)
        resistAttack(*hit.Target.Leveler, hit.Outcome.ResistDamageType);
    else if (!hit.Ability || findMember(hit.Attacker)) // an ability loses its force when its caster leaves
        takeDamage(hit, showDamageTakenAnimation);
}

void BattleController::cleanse(const Hit& hit, EffectKinds effectTypes) {
    Leveler& target = *hit.Target.Leveler;
    for (const Cleanse& each : Cleanses) {
        if (!effectTypes.Has(each.Kind))
            continue;
        RemoveEffects(target, each.Removes);
        ShowEffectText(target, *hit.Ability);
        if (LogBattleMessages)
            Log::LogMessage(Format("{} {} by {} with ability {}", target.Name(), each.Logged, hit.Attacker.Name(),
                                   hit.Ability->ReferenceName));
        return;
    }
}

void BattleController::applyEffect(const Hit& hit, EffectKinds effectTypes) {
    Leveler& target = *hit.Target.Leveler;
    const Unlockable& ability = *hit.Ability;
    // The part of the duration that is left after resistance: 0.6 of an effect of 10 seconds
    // leaves 6, and the log then reports 40% resisted.
    const double share = hit.Outcome.DurationPercentage;
    if (LogBattleMessages)
        Log::LogMessage(Format("duration % for unlockable {}: {}", ability.ReferenceName, share));
    if (share <= 0)
        return resistAttack(target, hit.Outcome.ResistDamageType);

    Unlockable& effect = target.AddTemporaryUnlockable(ability);
    if (hit.Target.Party == Enemies && ability.ParentUnlockable && ability.ParentLeveler)
        WorldManager::AddDamageTypeToAbility(*ability.ParentLeveler, effect);

    // Damage over time runs its full course: resistance acts on each of its ticks instead.
    if (Timer& duration = *effect.TimerInfo.DurationTimer;
        share < 1 && !effectTypes.Has(AttributeValue::EffectType_Damage))
        duration.SetTimeLeft(static_cast<float>(duration.TimeLeft() * share));
    if (effectTypes.Has(AttributeValue::EffectType_Stun))
        stun(target, effect);
    // Comes after the effect is added, because a haste is measured against the unit's attack speed
    // as it is now.
    adjustCoolDown(target, effect.StatModifier);

    showEffect(hit, effect, effectTypes);
    if (LogBattleMessages)
        Log::LogMessage(Format("{} hit with ability {} from {}, resist % = {}", target.Name(), ability.ReferenceName,
                               hit.Attacker.Name(),
                               DoubleExtensions::ToStringPercent(1 - share, PercentageShowType::Actual)));
}

// Stops the unit's timers and leaves a listener that starts them again when this effect runs out.
void BattleController::stun(Leveler& leveler, Unlockable& effect) {
    GameManager::PauseTimers(leveler, false);
    effect.OnDurationElapsed.RemoveAll(*this); // a stun that is prolonged still ends once

    // The unit's own listener comes first, and has taken the effect off by then.
    effect.OnDurationElapsed.Add(*this, [this, unit = Ref<Leveler>(leveler)] {
        // Another stun may outlast this one: with stuns of 3 and 5 seconds laid together, the
        // first to end finds the other and leaves the unit paused, and the second resumes it. A
        // unit that is dead or gone is not resumed here.
        if (IsBattleActive && unit && findMember(*unit) && IsAlive(*unit) &&
            !unit->HasTemporaryUnlockable(AttributeValue::EffectType_Stun))
            ResumeTimers(*unit);
    });
}

void BattleController::showEffect(const Hit& hit, const Unlockable& effect, EffectKinds effectTypes) {
    Leveler& target = *hit.Target.Leveler;
    const Unlockable& ability = *hit.Ability;
    if (AssetInfoAbility* visuals = VisualsOf(target, &effect); effectOnUnit(visuals)) {
        // Damage over time is drawn for the whole default duration, bleeding excepted; other
        // effects pass 0. The timer read below exists because land sends an ability this way only
        // if it has one.
        const bool lingers =
            effectTypes.Has(AttributeValue::EffectType_Damage) && !effectTypes.Has(AttributeValue::EffectType_Bleeding);
        playHitEffect(*visuals, hit.Attacker, hit.Target,
                      lingers ? ability.TimerInfo.DurationTimer->DefaultDuration : 0,
                      IsRageAbility(hit.Attacker, ability) ? RageLayer : "", nullptr);
    }
    if (!UnlockableTargetsAllies(&ability) && !ability.ReferenceName.starts_with(AttackRiderPrefix))
        Flinch(target);
    ShowEffectText(target, ability);
}

void BattleController::evadeAttack(Leveler& leveler) const {
    ShowEvadeText(leveler);
    if (LogBattleMessages)
        Log::LogMessage(leveler.Name() + " evades attack");
}

void BattleController::resistAttack(Leveler& leveler, AttributeValue resistDamageType) const {
    ShowResistText(leveler, resistDamageType);
    if (LogBattleMessages)
        Log::LogMessage(Format("{} resists attack ({})", leveler.Name(), EnumName(resistDamageType)));
}

void BattleController::unlockableOnTick(Leveler& leveler, Unlockable& unlockable) {
    if (!IsBattleActive)
        return;
    Timer& duration = *unlockable.TimerInfo.DurationTimer;
    const Ref<Leveler> root = unlockable.RootLeveler();
    PartyMember* caster = root ? findMember(*root) : nullptr;
    // An effect depends on its caster: once that unit is no longer found, the timer is killed and
    // no tick is dealt.
    if (!caster)
        return duration.KillTimer(true);
    PartyMember* carrier = findMember(leveler);
    if (!carrier)
        return;

    // Each tick is a slice of a whole hit, worked out from how the two stand now.
    const CombatAction action(*caster, &unlockable);
    PotentialTargeDamage tick = CalculateDamage(Facts(), action, leveler, EffectKinds::On(leveler), HitKind::Tick);
    // A whole hit of 120 from an effect of 10 seconds gives 12. The default duration is used, not
    // the time left, so that the slices do not grow as the effect runs out.
    tick.Damage /= duration.DefaultDuration;
    tick.ResistPercentage = 0;
    // An effect that carries damage does not heal as well, and its ticks do not make the unit
    // flinch.
    if (action.Carried.Has(AttributeValue::EffectType_Damage))
        takeDamage({*root, *carrier, &unlockable, tick}, false);
    else
        heal(caster, *carrier, &unlockable, tick.Damage, false);

    if (LogBattleMessages)
        Log::LogMessage(Format("Ability Tick: {} on {}, damage: {}, default duration: {}", unlockable.ReferenceName,
                               leveler.ReferenceName, DoubleExtensions::ToStringShort(tick.Damage),
                               duration.DefaultDuration));
}

} // namespace Ravelnor::CurrentGame
