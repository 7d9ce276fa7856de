#pragma once

#include "game/battle/combat/BattleFacts.h"
#include "game/battle/combat/CombatAction.h"
#include "game/battle/combat/PotentialTargeDamage.h"

namespace Ravelnor::CurrentGame {

/// Whom an action hits, each with its outcome already rolled. Empty when it has nobody to hit just now: no opponent
/// within reach, nobody hurt to heal, nothing to cure or to dispel.
TargetList GetTargets(const BattleFacts& battle, const CombatAction& action);

} // namespace Ravelnor::CurrentGame
