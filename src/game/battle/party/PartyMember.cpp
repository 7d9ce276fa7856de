/*
 * Starts a member on its home slot and later puts its formation and movement state back to that
 * start.
 */
#include "game/battle/party/PartyMember.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/Party.h"

namespace Ravelnor::CurrentGame {

PartyMember::PartyMember(CurrentGame::Party& party, GameSystems::Leveler& leveler, int battleSlot)
    : Party(party), Leveler(leveler), BattleSlot(battleSlot), LiveBattleSlot(battleSlot) {}

bool PartyMember::IsAlive() const {
    return Leveler && GameSystems::IsAlive(*Leveler);
}

// Changes the record alone and does not move the unit. RageTargetCount and BusyUntilTicks are left
// as they are.
void PartyMember::ReturnToFormation() {
    LiveBattleSlot = BattleSlot;
    MoveToBattleSlot = CurrentGame::BattleSlot::None;
    IsMoving = false;
    IsAdvancedForward = false;
    ProjectilesMovingTowardsMe = 0;
}

} // namespace Ravelnor::CurrentGame
