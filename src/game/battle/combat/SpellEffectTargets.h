#pragma once

#include "game/battle/combat/SpellEffectTargetInfo.h"

namespace Ravelnor::CurrentGame {

class PartyMember;

/// Finds the anchors that a spell effect's two values name. The attacker is null when there is no caster, or it has
/// left its party; the enemies' half then counts as its own.
SpellEffectTargetInfo GetSpellEffectTargetInfo(const PartyMember* attacker, const PartyMember& target,
                                               SpellEffectTargeting positionCast, SpellEffectTargeting positionHit);

/// Whether it is a fixed spot of the battlefield. A hit effect aimed at one plays once, however many units are hit.
bool IsSpellEffectTargetStaticLocation(SpellEffectTargeting target);

} // namespace Ravelnor::CurrentGame
