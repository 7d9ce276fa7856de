#pragma once

#include "game/battle/combat/BattleFacts.h"

// What the active guardian does for the units of its own faction.

namespace Ravelnor::CurrentGame {

/// Whether the unit carries the guardian's faction. False without a guardian, and for one without a faction.
bool IsAlignedWithGuardian(const Leveler& leveler, const Leveler* guardian);

/// Each rolls the guardian's chance to step in for a hero, if it can, and gives the upgrade by which it does; else
/// null.
const Unlockable* RollSaveFromDeath(const BattleFacts& battle, const Leveler& hero);
const Unlockable* RollInstantRage(const BattleFacts& battle, const Leveler& hero);

} // namespace Ravelnor::CurrentGame
