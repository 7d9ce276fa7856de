#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "game/battle/combat/EffectKinds.h"

// The words and numbers that float over a unit to say what has just happened to it.

namespace Ravelnor::CurrentGame {

struct EffectWord {
    std::string_view Text; ///< empty when there is nothing to say
    bool IsHarmful = false;
};

/// The one word for an ability of these kinds whose modifier acts on this stat.
EffectWord GetEffectWord(EffectKinds effectTypes, StatCode statCode);

/// Empty for what is no damage or weapon type.
std::string_view GetResistText(AttributeValue damageType);

void ShowEffectText(Leveler& leveler, const Unlockable& unlockable);
void ShowEvadeText(Leveler& leveler);
void ShowResistText(Leveler& leveler, AttributeValue resistDamageType);
void ShowDamageText(Leveler& leveler, double taken, bool isCritical);
void ShowHealText(Leveler& leveler, double healed, bool isCritical);

} // namespace Ravelnor::CurrentGame
