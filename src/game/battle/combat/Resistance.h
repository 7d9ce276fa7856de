#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "game/battle/combat/BattleFacts.h"

namespace Ravelnor::CurrentGame {

/// How well a unit withstands an action, and by which of its resistances.
struct Resistance {
    double Multiplier = 1; ///< 1 stops nothing, and from 2 on it stops everything
    AttributeValue TypeUsed = AttributeValue::Null;
};

/// The strongest of the target's resistances, own or granted by a bonus, to the damage and weapon types in the list.
/// A bonus is never below 1, so whatever is physical, magical or elemental loses at least a hundredth.
Resistance GetResistanceToDamageType(const BattleFacts& battle, const AttributeList& damageTypes,
                                     const Leveler& attacker, Leveler& target);

} // namespace Ravelnor::CurrentGame
