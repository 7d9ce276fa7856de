// The units as they enter a fight and leave it, and what combat asks about them.

#include "game/battle/BattleController.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/combat/BattleFacts.h"
#include "game/battle/combat/Rage.h"
#include "game/battle/combat/UnitTimers.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {
namespace {

void killVisuals(const AssetInfoGame& look) {
    if (look.AssetInfoAbility)
        look.AssetInfoAbility->Kill();
}

} // namespace

// Starts the unit's own cooldown and that of each active ability, and listens for their use.
void BattleController::startTimers(Leveler& leveler, bool delayTimersForSpecialBoss) {
    StartCoolDown(leveler, delayTimersForSpecialBoss);
    // Removing before adding keeps one subscription when the timers of the same unit are started
    // again; otherwise each use would be handled twice.
    leveler.OnUsed.Remove(*this, &BattleController::levelerOnUsed);
    leveler.OnUsed.Add(*this, &BattleController::levelerOnUsed);

    for (const Ref<Unlockable>& ability : ActiveAbilitiesOf(leveler)) {
        StartCoolDown(*ability, delayTimersForSpecialBoss);
        ability->OnUseTypeChanged.Remove(*this, &BattleController::unlockableOnUsed);
        ability->OnUseTypeChanged.Add(*this, &BattleController::unlockableOnUsed);
    }
    ResumeEffects(leveler);
}

// Does for both parties what die does for a single unit.
void BattleController::pauseAllTimers() {
    for (const Ref<Party>& party : {Heroes, Enemies})
        for (const Ref<Leveler>& leveler : party->Levelers())
            GameManager::PauseTimers(*leveler, true);
}

// Each flag clears one group of effects, and healing effects go with the good ones. The results
// are joined with |= because a chain of || would stop at the first group that removed something
// and leave the others in place. Stats are recalculated once at the end, and only if something
// went.
void BattleController::RemoveTargetedTimers(Leveler& leveler, bool removeGood, bool removeBad, bool removeDots) {
    bool changed = removeGood && RemoveEffects(leveler, EffectGroups::BeneficialOrHealing);
    changed |= removeBad && RemoveEffects(leveler, EffectGroups::Curable);
    changed |= removeDots && RemoveEffects(leveler, EffectGroups::DamageOverTime);
    if (changed)
        leveler.RecalculateAllStatsAndCostsForCurrentLevel(false, false);
}

// Stops the visuals of the unit and its active abilities. Without killBuffs, the abilities that
// aim at allies keep theirs; the unit's own are stopped in either case.
void BattleController::KillEffects(Leveler& leveler, bool killBuffs) {
    killVisuals(leveler.AssetsGame());
    for (const Ref<Unlockable>& ability : ActiveAbilitiesOf(leveler))
        if (killBuffs || !UnlockableTargetsAllies(ability.Get()))
            killVisuals(ability->AssetsGame);
}

// Null when the unit is in neither party.
PartyMember* BattleController::findMember(const Leveler& leveler) const {
    PartyMember* hero = Heroes->GetPartyMember(leveler);
    return hero ? hero : Enemies->GetPartyMember(leveler);
}

// Compares the member itself and not just its unit, so a reference kept from earlier fails once
// its unit has left or is held by another member.
bool BattleController::isPresent(const Ref<PartyMember>& member) const {
    return member && member->Leveler && findMember(*member->Leveler) == member.Get();
}

// Gathers what the calculations need, so that they do not have to reach into the controller.
// World, area and guardian can be null, and their readers test for it.
BattleFacts BattleController::Facts() const {
    BattleFacts battle{*Heroes, *Enemies, AreaType, BattleLength};
    battle.IsPlayerIdle = GameManager::Instance()->IsIdle;
    battle.RageMultiple = ConstantsManager::Instance()->BonusRageMultiple->StatGlobal().ValueComputedGlobal();
    battle.ThisWorld = thisWorld.Get();
    battle.ThisArea = WorldManager::Instance()->ThisArea.Get();
    battle.ActiveGuardian = activeGuardian.Get();
    battle.LogBattleMessages = LogBattleMessages;
    return battle;
}

// The share is a fraction of the unit's maximum rage: a gain of 0.1 on a maximum of 200 adds 20. A
// gain of zero or less adds nothing.
void BattleController::setRage(Leveler& leveler, EffectKinds effects, double share) const {
    const double production = ConstantsManager::Instance()->BonusRageProduction->StatGlobal().ValueComputedGlobal();
    if (const double gained = RageShareGained(share, effects, production, countHeroesHasBeenActive); gained > 0)
        AddRage(leveler, GetMaxRage(leveler) * gained);
}

} // namespace Ravelnor::CurrentGame
