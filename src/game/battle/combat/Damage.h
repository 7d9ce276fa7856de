#pragma once

#include "game/battle/combat/BattleFacts.h"
#include "game/battle/combat/CombatAction.h"
#include "game/battle/combat/PotentialTargeDamage.h"

namespace Ravelnor::CurrentGame {

/// What is settled about a hit before its damage is worked out.
enum class HitKind {
    Plain,
    Critical,
    Tick, ///< of an effect that already lies on the target, which cannot evade it
};

/// Works out what an action will do to one unit: evasion, the amount with all its bonuses, resistance, and the share of
/// an effect's duration that lands. It changes nothing, and draws at most one random number.
PotentialTargeDamage CalculateDamage(const BattleFacts& battle, const CombatAction& action, Leveler& target,
                                     EffectKinds targetEffects, HitKind kind);

} // namespace Ravelnor::CurrentGame
