#pragma once

#include "game/world/templates/ResistanceMultipliers.h"

namespace Ravelnor::CurrentGame {

/// The factors by which a race, a class or a boss template changes a unit's base values and its size.
struct TemplateMultipliers {
    double DamageMultiplier = 1;
    double HpMultiplier = 1; ///< never reaches a boss
    double CriticalChanceMultiplier = 1;
    double CriticalDamageBonusMultiplier = 1;
    double EvadeChanceMultiplier = 1;
    double CooldownMultiplier = 1; ///< on the time between attacks
    float ScaleXMultiplier = 1;
    float ScaleYMultiplier = 1;
    ResistanceMultipliers Resistances;

    void Describe(Fields& fields);

    /// A boss keeps its size under an even factor, unless `alwaysAllowScale`. Its proportions can always change.
    void ApplyTo(Leveler& unit, bool isBoss, bool alwaysAllowScale) const;
};

} // namespace Ravelnor::CurrentGame
