// The walks within a battle. Attacks wait while the other side's members are marked as moving.

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/BattleController.h"
#include "game/battle/flow/FrontLine.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/world/constants/GameConstants.h"

namespace Ravelnor::CurrentGame {

namespace {

// Seconds between two looks at whether a party has to advance.
constexpr float AdvanceCheckSeconds = 0.2f;

// So that a party does not set off in lockstep
constexpr float StaggerMin = 0.05f;
constexpr float StaggerMax = 0.25f;

} // namespace

void BattleController::MoveMeleeEnemiesToAvailableSlots(float delay, bool justSetLiveBattleSlot) {
    FrontLine::FillEnemyGaps(*Enemies, [&](PartyMember& member, int slot) {
        moveUnitToLiveBattleSlot(member, slot, delay, justSetLiveBattleSlot);
    });
}

void BattleController::MoveMeleeHeroesToAvailableSlots(float delay, bool justSetLiveBattleSlot) {
    FrontLine::FillHeroGaps(*Heroes, [&](PartyMember& member, int slot) {
        moveUnitToLiveBattleSlot(member, slot, delay, justSetLiveBattleSlot);
    });
}

void BattleController::moveUnitToLiveBattleSlot(PartyMember& partyMember, int battleSlot, float delay,
                                                bool justSetLiveBattleSlot) {
    // Here the member only changes its slot number: no walk starts, the delay goes unused, and
    // FrontLine sees the new slot at once.
    if (justSetLiveBattleSlot) {
        partyMember.LiveBattleSlot = battleSlot;
        return;
    }
    RenderManager& render = *RenderManager::Instance();
    Vec2 target = render.GetBattleSlotToBattlefieldPosition(battleSlot);
    // Slot positions are those of a party that has not advanced. Without the shift, an advanced
    // unit would walk back to the old line.
    if (partyMember.IsAdvancedForward)
        target.X += towardOpponents(*partyMember.Party) * render.GetPartyAdvanceDistance();

    // Both marks are set before the routine starts, because FrontLine judges the next gap by them
    // and the walk may be delayed. LiveBattleSlot keeps the old slot until arrival.
    partyMember.IsMoving = true;
    partyMember.MoveToBattleSlot = battleSlot;
    StartRoutine(stepUp(partyMember, battleSlot, target, delay));
    if (LogBattleMessages)
        Log::LogMessage(Format("BattleController: moveUnitToLiveBattleSlot() - {} from {} to {}",
                               partyMember.Leveler->Name(), partyMember.LiveBattleSlot, battleSlot));
}

Routine BattleController::stepUp(Ref<PartyMember> partyMember, int battleSlot, Vec2 newPosition, float delay) {
    if (delay > 0)
        co_await Wait(delay);
    // Checked again after the wait, during which the member may have died or gone.
    if (!partyMember || !partyMember->IsAlive())
        co_return;

    const Ref<RenderManager> render = RenderManager::Instance();
    // Measured from the live slot, which therefore must not be updated before the walk is over.
    const float distance = render->GetDistanceBetweenBattleSlots(partyMember->LiveBattleSlot, battleSlot);
    const float seconds = render->MoveTowardsPosition(*partyMember->Leveler, newPosition, distance,
                                                      GameConstants::UnitMoveToSlotSpeed, 0);
    if (seconds > 0)
        co_await Wait(seconds);

    // The end of the battle may have put the formation back meanwhile.
    if (partyMember && partyMember->IsAlive() && partyMember->MoveToBattleSlot != BattleSlot::None) {
        // Takes the target as the new slot and clears it in one step. A target that is already
        // None means that the walk was called off, and the slot is then left as it is.
        partyMember->LiveBattleSlot = std::exchange(partyMember->MoveToBattleSlot, BattleSlot::None);
        partyMember->IsMoving = false;
    }
}

Routine BattleController::monitorCanAdvance() {
    // Ends once StartBattle has raised battleIndex. Until then it keeps looking, and the test of
    // IsBattleActive in advancePartyIfCan prevents an advance while no battle is active.
    for (const int battle = battleIndex; battle == battleIndex;) {
        advancePartyIfCan(*Heroes, *Enemies);
        advancePartyIfCan(*Enemies, *Heroes);
        co_await Wait(AdvanceCheckSeconds);
    }
}

void BattleController::advancePartyIfCan(Party& party, const Party& opponents) {
    if (IsBattleActive && FrontLine::PartyNeedsToAdvance(party, opponents))
        StartRoutine(advance(party));
}

Routine BattleController::advance(Ref<Party> party) {
    const Ref<RenderManager> render = RenderManager::Instance();
    const float distance = render->GetPartyAdvanceDistance();
    const float speed = GameConstants::PartyAdvancementSpeed * screenSpeedFactor();
    // The advance is purely sideways, so everyone keeps their height and the formation its shape.
    const Vec2 step{towardOpponents(*party) * distance, 0};

    float longestDelay = 0;
    bool isFirst = true;
    for (const Ref<PartyMember>& member : party->GetPartyMembersStillAlive()) {
        // The first member sets off at once, and the others each draw a delay of their own.
        const float delay = std::exchange(isFirst, false) ? 0 : RandomNumberManager::RangeFloat(StaggerMin, StaggerMax);
        longestDelay = std::max(longestDelay, delay);
        // Set for everyone before the wait below. PartyNeedsToAdvance refuses a party with this
        // mark, so later checks do not send it off a second time.
        member->IsAdvancedForward = true;
        member->IsMoving = true;
        Leveler& unit = *member->Leveler;
        render->MoveTowardsPosition(unit, unit.Owner().Position() + step, distance, speed, delay);
        render->SetShadowWalking(unit, true);
    }
    if (LogBattleMessages)
        Log::LogMessage("BattleController: advanceHeroesIfCan() - begin advancing");

    // Long enough for the last to set off: a distance of 2 at speed 4 with a longest delay of 0.2
    // makes 0.7 seconds.
    co_await Wait(distance / speed + longestDelay);

    // The living are asked for anew, since some may have died on the way.
    for (const Ref<PartyMember>& member : party->GetPartyMembersStillAlive()) {
        member->IsMoving = false;
        render->SetShadowWalking(*member->Leveler, false);
    }
    if (LogBattleMessages)
        Log::LogMessage("BattleController: advanceHeroesIfCan() - done advancing");
}

// Initialize stores the factor it gets, while each advance asks again and so follows the screen as
// it is then.
float BattleController::screenSpeedFactor() {
    constexpr float InLandscape = 1.5f;
    return ScreenUtility::IsLandscape() ? InLandscape : 1;
}

} // namespace Ravelnor::CurrentGame
