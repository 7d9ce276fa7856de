#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class Party;

/// Gives the guardian the experience of a boss win: more at a higher level, and more for every hero of its faction.
/// It can rise several levels at once, and learns nothing once it has reached the cap of its ascension.
void DoGuardianXp(Leveler& guardian, const Party& heroes, const Leveler& worldLevel);

} // namespace Ravelnor::CurrentGame
