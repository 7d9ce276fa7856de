// Changing the formation, which the player can do at any moment: in a fight, or while the party walks.

#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"

namespace Ravelnor::CurrentGame {

namespace {

void standIdle(Leveler& leveler) {
    RenderManager::Instance()->SetAnimationWithDelay(leveler, leveler.AssetsGame().DefaultAnimations.Idle, true, 0);
}

// Sets home and live slot together, so an earlier step up to fill a gap is forgotten.
void placeOnFreeSlot(PartyMember& member, int slot) {
    member.BattleSlot = slot;
    member.LiveBattleSlot = slot;

    RenderManager& render = *RenderManager::Instance();
    Leveler& leveler = *member.Leveler;
    // A member that has advanced keeps its lead on the new slot.
    const float advance = member.IsAdvancedForward ? render.GetPartyAdvanceDistance() : 0;
    render.StopMovement(leveler, false); // or a walk under way would carry it back to the old slot
    // Otherwise a later changePlaces could take the stopped walk for an unfinished one and resume
    // it.
    leveler.MovingUntilTicks = 0;
    leveler.Owner().SetPosition(render.GetBattleSlotToBattlefieldPosition(slot) + Vec2{advance, 0});
    standIdle(leveler);
    render.SetShadowWalking(leveler, false);
}

void resumeWalk(Leveler& leveler, DateTime now) {
    RenderManager& render = *RenderManager::Instance();
    // The walk was swapped in by changePlaces, so this is the time that the other unit had left,
    // and the new walker is due at the same moment.
    const double secondsLeft = DateTime{leveler.MovingUntilTicks}.SecondsSince(now);
    render.StopMovement(leveler, false);
    if (secondsLeft > 0)
        render.MoveTowardsPosition(leveler, leveler.MovingToPosition, static_cast<float>(secondsLeft), 0);
    else
        standIdle(leveler);
}

/// Each takes over the other's slots, position and unfinished walk.
void changePlaces(PartyMember& mover, PartyMember& occupant) {
    std::swap(mover.BattleSlot, occupant.BattleSlot);
    std::swap(mover.LiveBattleSlot, occupant.LiveBattleSlot);

    Leveler& first = *occupant.Leveler;
    Leveler& second = *mover.Leveler;
    const Vec2 firstPosition = first.Owner().Position();
    first.Owner().SetPosition(second.Owner().Position());
    second.Owner().SetPosition(firstPosition);
    std::swap(first.MovingToPosition, second.MovingToPosition);
    std::swap(first.MovingUntilTicks, second.MovingUntilTicks);

    // One reading for both, so that the two walks are measured from the same moment.
    const DateTime now = Time::UtcNow();
    resumeWalk(first, now);
    resumeWalk(second, now);
}

} // namespace

void Party::ChangeBattleSlot(PartyMember& partyMember, int newBattleSlot) {
    PartyMember* occupant = GetPartyMemberAtHomeSlot(newBattleSlot);
    // Nothing moves and no event is raised when the member already has this home slot or either
    // unit is dead. PartyLocked is not consulted.
    if (occupant == &partyMember || !partyMember.IsAlive() || (occupant && !occupant->IsAlive()))
        return;
    if (occupant)
        changePlaces(partyMember, *occupant);
    else
        placeOnFreeSlot(partyMember, newBattleSlot);
    // Raised after the slots have changed, and for the mover alone: a listener that cares about
    // the other unit must look it up.
    OnBattleSlotChanged.Raise(partyMember, newBattleSlot);
    Log::LogMessage("Party: OnBattleSlotChanged raised");
}

} // namespace Ravelnor::CurrentGame
