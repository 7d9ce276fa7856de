#pragma once

#include "game/battle/party/Party.h"

#include <algorithm>

// Whom a unit can reach from where it stands. The front line takes most blows, and its centre most of those.

namespace Ravelnor::CurrentGame {

/// Empty while the attacker has to wait: behind its own front line, or until one side advances on the other's back.
PartyMemberList GetAvailableMeleeTargets(const PartyMember& attacker, const Party& attackerParty,
                                         const Party& targetParty);

PartyMemberList GetAvailableRangedProjectileTargets(const PartyMember& attacker, const Party& targetParty);

/// Those of the members who pass the test, in their order.
template <class Test>
PartyMemberList MembersWhere(const PartyMemberList& members, Test test) {
    PartyMemberList chosen;
    for (const Ref<PartyMember>& member : members)
        if (std::invoke(test, *member))
            chosen.push_back(member);
    return chosen;
}

/// Any one of a list that is not empty.
PartyMember& PickOneOf(const PartyMemberList& members);

} // namespace Ravelnor::CurrentGame
