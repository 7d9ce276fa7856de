#pragma once

#include "game/battle/combat/EffectKinds.h"

// The odds of combat, as fractions of 1, and its dice.

namespace Ravelnor::CurrentGame {

/// The stat's value with every bonus; 0 for one that the unit lacks.
double GlobalValueOf(Leveler& leveler, StatCode code);

double CriticalChance(Leveler& attacker, EffectKinds attackerEffects);
double EvadeChance(Leveler& target, EffectKinds targetEffects, EffectKinds attackerEffects);

/// A chance of 0 or less draws no number.
bool RollChance(double chance);

/// Whether a draw from 1 to 100 is at most this.
bool RollPercent(double percent);

} // namespace Ravelnor::CurrentGame
