// The only places where a unit loses or regains HP in a battle, and its death.

#include "game/battle/BattleController.h"

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/FlagText.h"
#include "game/battle/combat/CombatLooks.h"
#include "game/battle/combat/CombatText.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/combat/Rage.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

// The share of maximum HP to which a rescued hero is brought.
constexpr double RescuedHealth = 0.5;
constexpr double OwnRageHealMultiple = 0.25;
constexpr float StepUpDelaySeconds = 0.5f;

constexpr float RageShakePower = 0.25f;
constexpr float CriticalShakePower = 0.15f;
constexpr float ShakeSeconds = 0.3f;

// One shake at most: a critical rage ability shakes with the rage power only.
void shakeFor(const Hit& hit) {
    if (hit.Ability && IsRageAbility(hit.Attacker, *hit.Ability))
        RenderManager::Instance()->ShakeScreen(RageShakePower, ShakeSeconds);
    else if (hit.Outcome.IsCritical)
        RenderManager::Instance()->ShakeScreen(CriticalShakePower, ShakeSeconds);
}

void logDamage(const Hit& hit, double taken, double damage) {
    using namespace DoubleExtensions;
    Log::LogMessage(Format("{} takes {}{}({}) damage from {}{}, dead = {}, resist % = {}", hit.Target.Leveler->Name(),
                           ToStringShort(taken), hit.Outcome.IsCritical ? " critical " : " ", ToStringShort(damage),
                           hit.Attacker.Name(), hit.Ability ? " with ability " + hit.Ability->ReferenceName : "",
                           FlagText(!hit.Target.IsAlive()),
                           ToStringPercent(hit.Outcome.ResistPercentage, PercentageShowType::Actual)));
}

} // namespace

// Applies a hit that has landed. Hits on the dead or after the battle are dropped, so a projectile
// that arrives late does nothing.
void BattleController::takeDamage(const Hit& hit, bool showDamageTakenAnimation) {
    if (!IsBattleActive || !hit.Target.IsAlive())
        return;
    Leveler& target = *hit.Target.Leveler;
    // Measured against the HP of this moment, as the hero may have been hurt or healed since the
    // outcome was worked out. Only then is the rescue rolled.
    const bool wouldKillHero = hit.Target.Party == Heroes && hit.Outcome.Damage >= GetCurrentHP(target);
    const double damage = wouldKillHero && rescue(hit.Target) ? 0 : hit.Outcome.Damage;

    const double taken = TakeDamage(target, damage, true);
    shakeFor(hit);
    if (LogBattleMessages)
        logDamage(hit, taken, damage);
    // Death has its own display and resets the rage, so the steps for survivors are skipped.
    if (!IsAlive(target))
        return die(hit);

    ShowHealth(target);
    ShowDamageText(target, taken, hit.Outcome.IsCritical);
    setRage(target, hit.Outcome.TempUnlockables, RageShareForDamage(target, damage));
    if (showDamageTakenAnimation)
        Flinch(target);
}

// Gives true when the guardian steps in, and the caller then turns the blow into 0 damage.
bool BattleController::rescue(PartyMember& hero) {
    Leveler& leveler = *hero.Leveler;
    const Unlockable* upgrade = RollSaveFromDeath(Facts(), leveler);
    if (!upgrade)
        return false;
    if (LogBattleMessages)
        Log::LogMessage(Format("Vuzez Saves {} with upgrade {}", leveler.ReferenceName, upgrade->ReferenceName));
    // Heals the difference up to half: with 120 of 1000 HP it asks for 380. Above half the amount
    // is negative and heal returns at once, but the hero is still spared the blow.
    heal(nullptr, hero, nullptr, GetMaxHP(leveler) * RescuedHealth - GetCurrentHP(leveler), false);
    // A successful roll implies an active guardian, so the pointer can be followed.
    RenderGuardianSprite(*activeGuardian, hero);
    return true;
}

// First the unit is cleared of effects, timers, movement and rage; then the party and the battle
// are told. An enemy's death also closes the ranks, drops loot and counts in the statistics.
void BattleController::die(const Hit& hit) {
    PartyMember& member = hit.Target;
    Leveler& leveler = *member.Leveler;
    ShowDeath(leveler, hit.Outcome.IsCritical);

    leveler.EndTemporaryUnlockables();
    GameManager::PauseTimers(leveler, true);
    member.MoveToBattleSlot = BattleSlot::None;
    member.IsMoving = false;
    member.ProjectilesMovingTowardsMe = 0;
    // What remains is worked out from the rage before the reset.
    ResetRage(leveler, RageKeptAfterDeath(GetCurrentRage(leveler)));

    const bool isEnemy = member.Party != Heroes;
    member.Party->OnPartyMemberDied.Raise(member);
    // The party's own listeners run before this refresh, those of the battle after it.
    member.Party->RefreshStillAlive();
    if (isEnemy)
        EnemyCorpses.push_back(leveler);
    OnPartyMemberDied.Raise(member);

    if (isEnemy) {
        MoveMeleeEnemiesToAvailableSlots(StepUpDelaySeconds, false);
        spawnLoot(leveler);
        BattleStatistics::DoHeroStats(gameStats, &hit.Attacker, leveler);
    }
    // Either side may be the one wiped out. The check of IsBattleActive keeps a death in a battle
    // that is already over from starting the end again.
    if (IsBattleActive && (Heroes->IsEntirePartyDead() || Enemies->IsEntirePartyDead()))
        EndBattleRoutine = StartRoutine(EndBattle(false));
}

// The healer may be null, as in a rescue; then nothing is logged and no rage rule applies.
void BattleController::heal(const PartyMember* healer, PartyMember& target, const Unlockable* unlockable, double hp,
                            bool isCritical) {
    if (!target.IsAlive() || hp <= 0)
        return;
    Leveler& leveler = *target.Leveler;

    // A long battle cannot be healed out.
    double amount = BattleLength > ConstantsManager::MaxBattleLengthBeforeTurnOffHeals ? 1 : hp;
    // A unit that heals itself with its own rage ability gets a quarter: 400 becomes 100. In a
    // long battle the 1 HP is cut as well.
    if (healer == &target && unlockable && IsRageAbility(leveler, *unlockable))
        amount *= OwnRageHealMultiple;

    // The text shows what Heal reports, while the log gives the requested amount beside it.
    const double healed = Heal(leveler, amount, false, true);
    if (healed > 0) {
        ShowHealth(leveler);
        ShowHealText(leveler, healed, isCritical);
    }
    if (healer && LogBattleMessages)
        Log::LogMessage(Format("{} healed for {}{}({}) HP from {}{}", leveler.Name(), healed,
                               isCritical ? " critical " : " ", amount, healer->Leveler->Name(),
                               unlockable ? " with ability " + unlockable->Name() : ""));
}

} // namespace Ravelnor::CurrentGame
