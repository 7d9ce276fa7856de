/*
 * Closes a battle, from the moment it is decided until its result is reported. The state is
 * settled at once: the result is fixed, timers are paused, heroes are restored, and separate
 * routines clear effects and corpses. A mere reset stops there, while a real end applies its
 * result and then waits for the walk-off, the portal and the next battle. After each wait it
 * checks that this end is still due, since an interruption or another battle may have overtaken
 * it.
 */
#include "engine/core/Format.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/FlagText.h"
#include "game/battle/BattleController.h"
#include "game/battle/BattleScreens.h"
#include "game/battle/flow/BattleOutcome.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/flow/GuardianXp.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float CorpsesLeavePartyAfter = 0.5f;
constexpr float EffectsEndAfter = 1;
constexpr float LastWait = 0.25f;
constexpr float WalkOffSeconds = 3;
constexpr float FullBarShownSeconds = 1;

// The stages whose loss is worth a tip
constexpr int FirstRenewalTipStage = 50;
constexpr int LastRenewalTipStage = 124;
constexpr int FirstImmuneBossStage = 100;
constexpr int SpecialBossTipsAboveStage = 1000;
constexpr int StagesPerSpecialBossTip = 500;

// The first two checks are independent, so a loss at stage 100 without a renewal shows both tips.
// The special-boss tip needs a stage above 1000 that divides by 500, so 1500 is the first to
// qualify.
void showTipsAfterLoss(int stage, bool hasRenewed) {
    GameManager& game = *GameManager::Instance();
    if (stage >= FirstRenewalTipStage && stage <= LastRenewalTipStage && !hasRenewed)
        game.ShowTip(ShowTipType::PortalOfRenewal);
    if (stage == FirstImmuneBossStage)
        game.ShowTip(ShowTipType::FirstImmuneBoss);
    else if (stage > SpecialBossTipsAboveStage && stage % StagesPerSpecialBossTip == 0 &&
             game.TipsShown.SpecialBosses == 0)
        game.ShowTip(ShowTipType::SpecialBosses);
}

void walkOffScreen(const Party& heroes) {
    RenderManager& render = *RenderManager::Instance();
    bool isFirst = true;
    for (const Ref<PartyMember>& member : heroes.PartyMembers()) {
        // The exchange yields true once, so the last argument is false for the first member and
        // true for those after it.
        render.MoveHeroOffScreen(*member, WalkOffSeconds, !std::exchange(isFirst, false));
        if (const auto bar = EnergyBarOf(*member->Leveler))
            bar->Change(1, ConstantsManager::TimeWorldEnergyBarAnimateFullHealth, FullBarShownSeconds, true);
        member->Leveler->AssetsGame().ResetShadow();
        render.SetShadowWalking(*member->Leveler, true);
    }
}

// Portal and sound get the same delay, which keeps them together without a wait here.
void openPortal(float delay) {
    WorldManager::Instance()->SpawnPortal(delay);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.PortalDungeon, delay, 0, 0);
}

} // namespace

Routine BattleController::EndBattle(bool justReset) {
    settle(justReset);
    if (justReset) {
        // Undoes what settle() has just set. A reset has no result to apply and raises no
        // OnBattleEnd.
        BattleEnded = false;
        UniqueItemsGainedThisRun = 0;
        co_return;
    }

    // Copied after settle() has advanced the counter, so it stands for this end even if
    // battleIndex moves on during the waits.
    const int battle = battleIndex;
    const Leveler& level = *thisWorld->Level;
    const BattleOutcome outcome{Won, AreaType, level.CurrentLevel, level.MaxLevels, IsBossLevel, itemSpawned};
    const EndPacing pacing = outcome.Pacing();
    applyResult(outcome);

    if (pacing.WalkOffAfter) {
        co_await Wait(*pacing.WalkOffAfter);
        if (!isEndUnreported(battle))
            co_return;
        walkOffScreen(*Heroes);
    }
    if (pacing.PortalAfter)
        openPortal(*pacing.PortalAfter);

    // A delay of 2 seconds is waited as 1.75 and 0.25, counted from after any walk-off wait. An
    // end that is overtaken in the first part skips the second, and the check is repeated before
    // reporting.
    co_await Wait(pacing.TimeDelayNextBattle - LastWait);
    if (isEndUnreported(battle))
        co_await Wait(LastWait);
    if (isEndUnreported(battle))
        reportEnd();
}

void BattleController::settle(bool justReset) {
    IsBattleActive = false;
    BattleEnded = true;
    ++battleIndex;
    // Must be read before restoreHeroes() heals, or a fallen party could pass for a winner. If
    // both sides are dead, it is a loss.
    Won = !Heroes->IsEntirePartyDead();
    if (!Won && AreaType == AreaType::Stage)
        showTipsAfterLoss(WorldManager::Instance()->World->Level->CurrentLevel, timesDone(totalResets) != 0);
    if (BattleScreens* screens = Runtime::Current().Find<BattleScreens>())
        screens->PauseRageWiggle(true);

    pauseAllTimers();
    StartRoutine(killEffectsBetweenBattles(justReset));
    StartRoutine(RemoveEnemyCorpsesFromParty(justReset ? 0 : CorpsesLeavePartyAfter));
    if (Won && !justReset)
        BattleStatistics::DoVictoryStats(gameStats, *thisWorld, AreaType, *Heroes); // while the fallen are still dead
    restoreHeroes(justReset);
}

/// Buffs carry over into the next battle, and debuffs too until a boss level is over.
void BattleController::restoreHeroes(bool justReset) {
    WorldManager::Instance()->HealHeroesToProperAmount();
    for (const Ref<Leveler>& hero : AllHeroes)
        RemoveTargetedTimers(*hero, justReset, IsBossLevel || justReset, true);
    // Walks a copy, because handlers of the event or the return to formation may change the
    // party's list.
    for (const Ref<PartyMember>& member : PartyMemberList(Heroes->PartyMembers())) {
        Heroes->OnPartyMemberFullHealth.Raise(*member);
        member->ReturnToFormation();
    }
}

void BattleController::applyResult(const BattleOutcome& outcome) {
    if (LogBattleMessages)
        Log::LogMessage(Format("Battle ended, won = {}", FlagText(Won)));
    // Depends on lootPermissions, which reportEnd() clears, so it has to run before the report.
    if (outcome.BeatBoss() && lootPermissions.GuardianXp && activeGuardian)
        DoGuardianXp(*activeGuardian, *Heroes, *thisWorld->Level);
    // A lost stage keeps its count of unique items; a loss in any other area starts it again from
    // 0.
    if (!Won && AreaType != AreaType::Stage)
        UniqueItemsGainedThisRun = 0;
    if (!Won && AreaType == AreaType::Challenge)
        thisWorld->Kills().Add(1, true);
}

// Everything is reset before the event is raised. A handler may set up the next battle, and resets
// made after it would wipe that battle's loot permissions and flags.
void BattleController::reportEnd() {
    lootPermissions = {};
    itemSpawned = false;
    BattleEnded = false;
    BattleEndEventRaised = true;
    OnBattleEnd.Raise(*this, Won);
}

void BattleController::InterruptEnd() {
    // A result that is never reported must not be reported on a pause either.
    if (EndBattleRoutine.IsRunning()) {
        EndBattleRoutine.Stop();
        BattleEnded = false;
    }
    // Done whether or not an end was pending, and without the usual half second of delay.
    StartRoutine(RemoveEnemyCorpsesFromParty(0));
    for (const Ref<Leveler>& hero : LevelerList(Heroes->Levelers()))
        RemoveTargetedTimers(*hero, true, true, true);
}

Routine BattleController::killEffectsBetweenBattles(bool justReset) {
    if (!justReset)
        co_await Wait(EffectsEndAfter);
    // Ending an effect can change the lists of either side.
    for (const Ref<Leveler>& hero : LevelerList(Heroes->Levelers()))
        KillEffects(*hero, justReset);
    // After the full second the corpses have normally left the party, at half a second, so this
    // mostly concerns enemies who survived. On a reset there is no such gap.
    for (const Ref<Leveler>& enemy : LevelerList(Enemies->Levelers())) {
        KillEffects(*enemy, false);
        enemy->EndTemporaryUnlockables();
    }
}

// Only the dead are removed, so the victors of a lost battle stay in their party. The list is
// copied because Remove() changes it during the walk.
Routine BattleController::RemoveEnemyCorpsesFromParty(float delay) {
    if (!Enemies || Enemies->Count() == 0)
        co_return;
    if (delay > 0)
        co_await Wait(delay);
    for (const Ref<Leveler>& enemy : LevelerList(Enemies->Levelers())) {
        if (IsAlive(*enemy))
            continue;
        if (const Ref<SortingGroup> group = enemy->AssetsGame().SortingGroup)
            group->Layer = SortingLayer::Named("Battlefield"); // it may have died under a rage highlight
        Enemies->Remove(*enemy, false, true);
    }
}

} // namespace Ravelnor::CurrentGame
