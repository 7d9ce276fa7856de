/*
 * Brings heroes and guardians into play and moves new party members to their places. Activating a
 * hero heals it and adds it to the party if there is room; the party change event leads to
 * addPartyMember, which runs across several frames. One guardian is active at a time, and the next
 * one is drawn at random in advance.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/battle/BattleController.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/WorldEnergyBar.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float RunIntoBattleSeconds = 1.25f;
constexpr float FirstActionSeconds = 0.1f;

/// Sets a hero running to its place in the battle that is being fought. The result is how long that takes.
float runIntoBattle(PartyMember& member) {
    Log::LogMessage("GameManager: OnPartyChanged, added party member, moving to position");
    // A newcomer counts as advanced when any member already is, so that it runs to the line where
    // the party now stands.
    member.IsAdvancedForward =
        FindMember(member.Party->PartyMembers(), [](const PartyMember& each) { return each.IsAdvancedForward; });
    member.IsMoving = true;

    RenderManager& render = *RenderManager::Instance();
    Vec2 target = render.GetBattleSlotToBattlefieldPosition(member.LiveBattleSlot);
    if (member.IsAdvancedForward)
        target.X += RenderManager::GetPartyAdvanceDistance();
    return render.MoveTowardsPosition(*member.Leveler, target, RunIntoBattleSeconds, 0);
}

float walkIn(PartyMember& member) {
    RenderManager::Instance()->MoveHeroToBattlePosition(member, ConstantsManager::TimeMoveToNextArea, false);
    member.Leveler->AssetsGame().ResetShadow();
    return ConstantsManager::TimeMoveToNextArea;
}

} // namespace

void GameManager::heroActivated(Leveler& hero) {
    Heal(hero, 0, true, true);
    EnergyBarOf(hero)->Change(1, 0, 0, false);
    // A hero that is already in the party or finds it full is not added, and its timers are
    // paused.
    if (HeroesActive->IsInParty(hero) || HeroesActive->Count() >= ConstantsManager::MaximumHeroPartySize)
        PauseTimers(hero, true);
    else
        HeroesActive->Add(hero, ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(hero, *HeroesActive), true,
                          true);

    for (const Ref<Quest>& quest : hero.GameQuests)
        quest->SetActive(true);
    adjustEarlyGameSpeedMultiplier();
}

Routine GameManager::addPartyMember(Ref<PartyMember> partyMember) {
    const Ref<Leveler> hero = partyMember->Leveler;
    // Read once, before the wait, so that a battle that starts or ends meanwhile cannot mix the
    // two ways of arriving.
    const bool joinsBattle = WorldManager::Instance()->BattleController->IsBattleActive;
    hero->AssetsGame().FlipX(true);
    RenderManager::Instance()->PositionCharacterDefault(*hero, partyMember->BattleSlot, true, false);
    const float seconds = joinsBattle ? runIntoBattle(*partyMember) : walkIn(*partyMember);
    RenderManager::SetShadowWalking(*hero, true);

    // The parameter and the hero are held as Refs in the routine, so both can still be used after
    // the wait.
    co_await Wait(seconds);
    RenderManager::SetShadowWalking(*hero, false);
    if (joinsBattle && partyMember) {
        partyMember->IsMoving = false;
        // The first action follows 0.1 seconds after the hero arrives, not after a full cooldown.
        hero->TimerInfo.CoolDownTimer->SetTimeLeft(FirstActionSeconds);
    }
}

// Null when no guardian is active.
Leveler* GameManager::GetActiveGuardian() const {
    return GuardiansActive->Count() > 0 ? GuardiansActive->Levelers().front().Get() : nullptr;
}

// The draw is among all but one, so the first guardian that a player gets is never the last of the list.
void GameManager::setNextActiveGuardian() {
    LevelerList candidates = Guardians;
    // The active guardian is taken out so that it is not drawn twice in a row. With five guardians
    // and one active, four remain and indices 0 to 3 can be drawn. A sole guardian stays in the
    // list, as there is no other to pick.
    if (Count(Guardians) > 1)
        std::erase(candidates, Ref<Leveler>(GetActiveGuardian()));
    nextActiveGuardian = At(candidates, RandomNumberManager::Range(0, Count(Guardians) - 1));
}

void GameManager::summonGuardian(Leveler& guardian) {
    // The old guardian leaves before the new one takes the single guardian slot.
    GuardiansActive->RemoveAll(false, false, true);
    GuardiansActive->Add(guardian, BattleSlot::Guardian, true, true);
}

} // namespace Ravelnor::CurrentGame
