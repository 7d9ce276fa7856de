// From an elapsed cool-down to the launch of an attack or an ability.

#include "game/battle/BattleController.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/combat/CombatLooks.h"
#include "game/battle/combat/Damage.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/combat/Rage.h"
#include "game/battle/combat/SpellEffectTargets.h"
#include "game/battle/combat/Targeting.h"
#include "game/battle/combat/UnitTimers.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/battle/visuals/SpellEffect.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {
namespace {

// A blocked action is not dropped: its cool-down is cut to a short remainder, so that it comes
// round again soon.
constexpr float AttackRetrySeconds = 0.1f;
constexpr float AbilityRetrySeconds = 0.2f;
constexpr float MovementPollSeconds = 0.2f;
// Caps how long a basic attack keeps its unit busy. A cast animation of 0.8 seconds counts as 0.5,
// while the cast of an ability counts in full.
constexpr float MaxBusySecondsOfAttack = 0.5f;
constexpr float BossProjectileScale = 1.5f;

/// The highlight of a rage ability stays on for its hit effect.
constexpr float RageFadeExtension = 0.5f;
constexpr double InstantRage = 100;

void retryAttack(Leveler& attacker) {
    attacker.TimerInfo.CoolDownTimer->SetTimeLeft(AttackRetrySeconds);
}

void retryAbility(const Unlockable& unlockable) {
    // An ability may have no cool-down timer, and then there is nothing to reschedule.
    if (unlockable.TimerInfo.CoolDownTimer)
        unlockable.TimerInfo.CoolDownTimer->SetTimeLeft(AbilityRetrySeconds);
}

void pauseCoolDown(const Unlockable& unlockable, bool pause) {
    if (HasStarted(unlockable.TimerInfo.CoolDownTimer))
        unlockable.TimerInfo.CoolDownTimer->PauseTimer(pause);
}

// True for the caster itself when the ability is tagged to exclude it. The caster stays in the
// target list and may even be its front, from which others take their delay, but it gets no hit
// and no counted projectile.
bool isSkipped(const CombatAction& action, const PotentialTargeDamage& target) {
    return action.Ability && target.Target.Get() == &action.AttackerLeveler &&
           HasAttribute(action.DescribingAttributes(), AttributeName::DamageType,
                        AttributeValue::DamageType_ExcludeSelfTarget);
}

/// The outcomes of the ability that a hit on this target sets off. They are never critical.
TargetList triggeredHits(const BattleFacts& battle, const CombatAction& trigger, const PotentialTargeDamage& cause) {
    // An ability that targets allies yields a single hit here, even if it is tagged for multiple
    // targets: on the attacker if tagged for self, or else on the target of the causing hit. Only
    // an ability against opponents that is tagged for multiple targets spreads out.
    if (trigger.TargetsAllies() || !Carries(trigger.Ability, AttributeValue::DamageType_MultipleTarget)) {
        const bool isForSelf =
            trigger.TargetsAllies() && Carries(trigger.Ability, AttributeValue::DamageType_SelfTarget);
        Leveler& target = isForSelf ? trigger.AttackerLeveler : *cause.Target;
        return {CalculateDamage(battle, trigger, target, cause.TempUnlockables, HitKind::Plain)};
    }
    // Only the choice of targets and their TempUnlockables are kept from this list. Each outcome
    // is worked out anew as a plain hit.
    TargetList hits = GetTargets(battle, trigger);
    for (PotentialTargeDamage& hit : hits)
        hit = CalculateDamage(battle, trigger, *hit.Target, hit.TempUnlockables, HitKind::Plain);
    return hits;
}

float rageFadeSeconds(const AssetInfoAbility* visuals, const TargetList& targets, float castSeconds) {
    if (!visuals || !visuals->SpellEffectCast)
        return castSeconds;
    float longest = 0;
    for (const PotentialTargeDamage& target : targets)
        longest = std::max(longest, target.DelayHit);
    return visuals->SpellEffectHit ? longest + RageFadeExtension : longest;
}

} // namespace

// A unit holds its action while it moves itself or while anyone in the opposing party does.
// Movement of its own allies does not hold it back.
bool BattleController::mustStandStill(const PartyMember& member) const {
    return member.IsMoving || IsAnyEnemyMoving(member.Party == Heroes ? *Enemies : *Heroes);
}

void BattleController::levelerOnUsed(LevelerBase& leveler) {
    if (PartyMember* member = findMember(static_cast<Leveler&>(leveler)); member && IsBattleActive)
        StartRoutine(useBasicAttack(member));
}

// Waits until the unit is no longer busy, then attacks. An enemy with full rage uses its rage
// ability instead; a hero's full rage changes nothing here.
Routine BattleController::useBasicAttack(Ref<PartyMember> attacker) {
    // Kept so that a routine that outlives its battle can tell, after a wait, that another one is
    // running and stop.
    const int thisBattleIndex = battleIndex;
    const bool useRageAbility = attacker->Party == Enemies && IsMaxRage(*attacker->Leveler);

    if (const double busy = BusySeconds(*attacker); busy > 0 && !mustStandStill(*attacker)) {
        co_await Wait(busy);
        if (!isRunning(thisBattleIndex) || !isPresent(attacker))
            co_return;
    }
    // Catches both movement that was there from the start, for which the wait above is skipped,
    // and movement that began during that wait.
    if (mustStandStill(*attacker))
        co_return retryAttack(*attacker->Leveler);
    if (!attacker->IsAlive())
        co_return;

    // A unit with full rage but no rage ability falls back to the basic attack.
    if (Unlockable* rageAbility = useRageAbility ? GetRageAbility(*attacker->Leveler) : nullptr)
        StartRoutine(useAbility(attacker, rageAbility));
    else
        attack(*attacker);
}

void BattleController::attack(PartyMember& attacker) {
    const CombatAction action(attacker, nullptr);
    Leveler& leveler = action.AttackerLeveler;
    TargetList targets = GetTargets(Facts(), action);
    // Without a target, a melee unit tries again after 0.1 seconds. Other units leave their
    // cool-down as it is.
    if (targets.empty()) {
        if (IsMelee(leveler))
            retryAttack(leveler);
        return;
    }

    SetBusy(attacker, std::min(PerformCast(leveler, nullptr), MaxBusySecondsOfAttack));
    setRage(leveler, action.AttackerEffects, RageShareForActing(leveler, nullptr));
    // Must come before the hits are queued, because it sets the front target's DelayHit. A basic
    // attack plays at most one cast effect, so all its targets are struck at that one delay.
    launch(action, targets);
    for (const PotentialTargeDamage& target : targets)
        StartRoutine(queueTargetReceiveAttack(leveler, target, targets.front().DelayHit, nullptr));
}

void BattleController::unlockableOnUsed(Unlockable& unlockable, InUseType inUseType) {
    if (inUseType != InUseType::InUse || !unlockable.ParentLeveler)
        return;
    // Buying an ability uses it at once, and that can be between two battles.
    if (!IsBattleActive && !UnlockableTargetsAllies(&unlockable))
        return;
    if (PartyMember* caster = findMember(*unlockable.RootLeveler()))
        StartRoutine(useAbility(caster, unlockable));
}

// Passes through up to two waits, first for movement to end and then for the caster to be free.
// During either one the battle can end, the caster can leave or the ability can go away, so all
// three are checked again before they are used.
Routine BattleController::useAbility(Ref<PartyMember> caster, Ref<Unlockable> unlockable) {
    const int thisBattleIndex = battleIndex;

    if (mustStandStill(*caster)) {
        // The cool-down is first cut to 0.2 seconds and then paused, so it cannot elapse and start
        // a second use while this routine polls. If movement lasts a whole second, the cool-down
        // still has its 0.2 seconds left when it resumes.
        retryAbility(*unlockable);
        pauseCoolDown(*unlockable, true);
        do {
            co_await Wait(MovementPollSeconds);
            if (!isRunning(thisBattleIndex) || !isPresent(caster) || !unlockable)
                co_return;
        } while (mustStandStill(*caster));

        // A unit that fell or was stunned meanwhile keeps its cool-down as its death or its stun left it.
        if (!caster->IsAlive())
            co_return;
        if (!caster->Leveler->HasTemporaryUnlockable(AttributeValue::EffectType_Stun))
            pauseCoolDown(*unlockable, false);
        // With full rage the routine goes on to the cast in this same pass.
        if (!IsMaxRage(*caster->Leveler))
            co_return; // its cool-down is about to bring it round again
    }

    // A rage ability does not wait for the caster's current action to end.
    if (const double busy = BusySeconds(*caster); busy > 0 && !IsRageAbility(*caster->Leveler, *unlockable)) {
        co_await Wait(busy);
        if (!isRunning(thisBattleIndex) || !isPresent(caster) || !unlockable)
            co_return;
        // Movement that began during the busy wait is not polled for. The shortened cool-down
        // leads to a fresh use instead.
        if (mustStandStill(*caster))
            co_return retryAbility(*unlockable);
    }

    if (caster->IsAlive())
        cast(*caster, *unlockable);
}

// Picks the targets, plays the cast, settles the rage and queues one hit for each target. Nothing
// is spent or shown when there are no targets.
void BattleController::cast(PartyMember& caster, Unlockable& unlockable) {
    const CombatAction action(caster, &unlockable);
    Leveler& leveler = action.AttackerLeveler;
    TargetList targets = GetTargets(Facts(), action);
    if (targets.empty()) {
        // Help for allies and dispels may find a target a moment later, so they try again after
        // 0.2 seconds.
        if (action.TargetsAllies() || action.Carried.Has(AttributeValue::EffectType_Dispel))
            retryAbility(unlockable);
        return;
    }

    const float castSeconds = PerformCast(leveler, &unlockable);
    SetBusy(caster, castSeconds);
    // Fills in the delays of the targets, which both spendRage and the loop below read.
    launch(action, targets);
    if (action.IsRageAbility())
        spendRage(action, targets, castSeconds);
    else
        setRage(leveler, action.AttackerEffects, RageShareForActing(leveler, &unlockable));

    for (const PotentialTargeDamage& target : targets) {
        if (isSkipped(action, target))
            continue;
        // When one effect serves the whole group, only the front target has a delay from launch,
        // and targets at 0 share it: 0.6, 0 and 0 all land at 0.6. Projectiles with delays of 0.4
        // and 0.7 keep their own.
        const float delay = target.DelayHit > 0 ? target.DelayHit : targets.front().DelayHit;
        StartRoutine(queueTargetReceiveAttack(leveler, target, delay, unlockable));
        // Runs once for each target that is hit; a total resist stops the triggered ability for
        // that target alone.
        if (unlockable.TriggersUnlockable && !target.TotalResist)
            trigger(action, target, delay);
    }
}

void BattleController::trigger(const CombatAction& action, const PotentialTargeDamage& cause, float delay) {
    Unlockable& triggered = *action.Ability->TriggersUnlockable;
    // The triggered ability is given its owner before its hits are worked out and queued. They
    // land at the same delay as the hit that caused them.
    triggered.ParentLeveler = action.AttackerLeveler;
    for (const PotentialTargeDamage& hit : triggeredHits(Facts(), CombatAction(action, triggered), cause))
        StartRoutine(queueTargetReceiveAttack(action.AttackerLeveler, hit, delay, triggered));
}

// Shows the cast and, as its result, writes DelayHit into the targets. The list must not be empty.
// Without visuals the delays stay as they were.
void BattleController::launch(const CombatAction& action, TargetList& targets) {
    AssetInfoAbility* visuals = VisualsOf(action.AttackerLeveler, action.Ability);
    if (!visuals)
        return;

    const SpellEffect* effect = visuals->SpellEffectCast.Get();
    if (!effect)
        targets.front().DelayHit = visuals->DelayHit;
    else if (action.Ability && effect->MoveSpeed != 0 && effect->PositionHit == SpellEffectTargeting::Target)
        for (PotentialTargeDamage& target : targets)
            playCastEffect(action, *visuals, target);
    else
        playCastEffect(action, *visuals, targets.front());

    // A hit effect at a fixed place plays once for the whole action. It uses the front target's
    // delay, so it has to follow the branches that set it.
    if (visuals->SpellEffectHit && IsSpellEffectTargetStaticLocation(visuals->SpellEffectHit->PositionHit))
        StartRoutine(queueTargetReceiveSpellEffect(action.AttackerLeveler, targets.front().Target,
                                                   targets.front().DelayHit, visuals, action.IsRageAbility()));
}

void BattleController::playCastEffect(const CombatAction& action, AssetInfoAbility& visuals,
                                      PotentialTargeDamage& target) {
    const SpellEffect& effect = *visuals.SpellEffectCast;
    const bool flies = effect.MoveSpeed != 0;
    // Only a boss's basic shot is enlarged: a multiplier of 1.2 becomes 1.8. Its flying abilities
    // keep the normal scale.
    const bool isBossShot =
        flies && !action.Ability && HasValue(action.AttackerLeveler.Attributes, AttributeValue::ObjectType_Boss);
    PartyMember& member = Require(findMember(*target.Target));
    const SpellEffectTargetInfo info =
        GetSpellEffectTargetInfo(&action.Attacker, member, effect.PositionCast, effect.PositionHit);

    StartRoutine(visuals.PlayCast(info, action.AttackerLeveler.AssetsGame().IsFlippedX,
                                  isBossShot ? scaleMultiplier * BossProjectileScale : scaleMultiplier,
                                  moveSpeedMultiplier, action.IsRageAbility() ? RageLayer : "", CombatVolume));
    // An effect that stays in place hits when its animation is over.
    if (!flies) {
        target.DelayHit = effect.AnimationTime;
        return;
    }

    // An ability's effect may supply a separate point by which to time the hit; a zero vector
    // means that it has none, and the end of the flight counts.
    const bool hitsInPassing = action.Ability && info.PositionHitForDelayHitCalculation != Vec2{};
    const Vec2 hitPoint = hitsInPassing ? info.PositionHitForDelayHitCalculation : info.PositionHit();
    // With a DelayCast of 0.2, a distance of 6 and an effective speed of 10, the hit lands after
    // 0.8 seconds.
    target.DelayHit =
        visuals.DelayCast + Distance(info.PositionCast(), hitPoint) / (effect.MoveSpeed * moveSpeedMultiplier);
    // The flag records, for the queued hit, whether this target's counter was raised, so the two
    // must change together. A skipped target gets no queued hit and is not counted.
    target.IsProjectileCounted = !isSkipped(action, target);
    if (target.IsProjectileCounted)
        ++member.ProjectilesMovingTowardsMe;
}

void BattleController::spendRage(const CombatAction& action, const TargetList& targets, float castSeconds) {
    Leveler& caster = action.AttackerLeveler;
    // Rage is emptied first, because the instant rage at the end would otherwise be wiped out
    // again.
    ResetRage(caster, 0);

    PartyMember& first = Require(findMember(*targets.front().Target));
    // The highlight covers the whole living party of the front target if either the ability or the
    // one it triggers hits several.
    const bool hitsParty = Carries(action.Ability, AttributeValue::DamageType_MultipleTarget) ||
                           Carries(action.Ability->TriggersUnlockable.Get(), AttributeValue::DamageType_MultipleTarget);
    StartRoutine(doRageFade(action.Attacker,
                            hitsParty ? first.Party->GetPartyMembersStillAlive() : PartyMemberList{first},
                            rageFadeSeconds(VisualsOf(caster, action.Ability), targets, castSeconds)));
    // Enemies are left out of the rage statistics and of the guardian's instant rage.
    if (action.Attacker.Party != Heroes)
        return;

    BattleStatistics::DoHeroRageStats(gameStats, caster);
    if (const Unlockable* upgrade = RollInstantRage(Facts(), caster)) {
        if (LogBattleMessages)
            Log::LogMessage(Format("{} grants max rage to {} with upgrade {}", activeGuardian->ReferenceName,
                                   caster.ReferenceName, upgrade->ReferenceName));
        RenderGuardianSprite(*activeGuardian, action.Attacker);
        AddRage(caster, InstantRage);
    }
}

} // namespace Ravelnor::CurrentGame
