#pragma once

#include "game/Rules.h"
#include "game/battle/party/BattleSlot.h"

namespace Ravelnor::CurrentGame {

class Party;

/// A unit's place in a party, and the little state that it has only while it fights there.
///
/// Its party owns it. Like a scene object, a removed member lasts out the frame, so a plain reference is safe within
/// one call; across a wait hold a Ref, and expect to find it empty.
class PartyMember : public Object {
public:
    PartyMember(CurrentGame::Party& party, GameSystems::Leveler& leveler, int battleSlot);

    Ref<CurrentGame::Party> Party;
    Ref<GameSystems::Leveler> Leveler;

    int BattleSlot;           ///< its home in the formation, which is saved
    int LiveBattleSlot;       ///< where it stands in this battle, after stepping up to fill a gap
    int MoveToBattleSlot = 0; ///< the slot that it is walking to, if any
    bool IsMoving = false;
    bool IsAdvancedForward = false;
    int ProjectilesMovingTowardsMe = 0;
    int RageTargetCount = 0;         ///< the running rage highlights that include it
    std::int64_t BusyUntilTicks = 0; ///< the end of its attack or cast, in universal time

    bool InFront() const { return CurrentGame::BattleSlot::IsFront(LiveBattleSlot); }
    bool InFrontCenter() const { return CurrentGame::BattleSlot::IsFrontCenter(LiveBattleSlot); }
    bool InFrontCenterAdjacent() const { return CurrentGame::BattleSlot::IsFrontCenterAdjacent(LiveBattleSlot); }

    /// False, too, once the unit is destroyed.
    bool IsAlive() const;

    /// Back on its home slot, standing still, with nothing flying at it.
    void ReturnToFormation();
};

using PartyMemberList = std::vector<Ref<PartyMember>>;

/// The first of a party's members that passes the test, or null.
template <class Test>
PartyMember* FindMember(const PartyMemberList& members, Test test) {
    for (const Ref<PartyMember>& member : members)
        if (test(*member))
            return member.Get();
    return nullptr;
}

} // namespace Ravelnor::CurrentGame
