#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "game/battle/combat/BattleFacts.h"

namespace Ravelnor::CurrentGame {

/// How well a unit withstands an action, and by which of its resistances.
struct Resistance {
    double Multiplier = 1; ///< 1 stops nothing, and from 2 on it stops everything
    AttributeValue TypeUsed = AttributeValue::Null;

    bool StopsEverything() const { return Multiplier >= 2; }
};

/// The strongest of the target's resistances, own or granted by a bonus, to the damage and weapon types in the list.
/// A bonus is never below 1, so whatever is physical, magical or elemental loses at least a hundredth.
Resistance GetResistanceToDamageType(const BattleFacts& battle, const AttributeList& damageTypes,
                                     const Leveler& attacker, Leveler& target);

/// Whether every living enemy stops everything that the hero strikes with: the basic attack and each active ability
/// that does damage. The hero need not be in the battle, as one in reserve. False where no enemy is standing.
bool AreEnemiesImmuneTo(const BattleFacts& battle, const Leveler& hero);

/// The same of every living hero of the party. The heroes then cannot win, however long they fight, until the player
/// sends in others whom the enemies do not stop. False where either side has nobody standing.
bool AreEnemiesImmuneToHeroes(const BattleFacts& battle);

} // namespace Ravelnor::CurrentGame
