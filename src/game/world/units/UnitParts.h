#pragma once

#include "framework/gamesystems/levelers/Leveler.h"
#include "game/Rules.h"

// The parts of a hero or an enemy that assembly and scaling work on. They serve before the unit is initialised.

namespace Ravelnor::CurrentGame {

/// The unlockable that carries the unit's figure. Throws when the unit has none.
Unlockable& MainCharacterOf(const Leveler& unit);
void ScaleFigure(const Leveler& unit, Vec2 factors);

/// A stat that the unit lacks is passed over.
void MultiplyBaseValue(Leveler& unit, StatCode code, double factor);

inline bool IsBoss(const Leveler& unit) {
    return HasAttribute(unit.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Boss);
}
inline bool IsMelee(const Leveler& unit) {
    return HasAttribute(unit.Attributes, AttributeName::WeaponType, AttributeValue::WeaponType_Melee);
}

inline Leveler& StarsLevelerOf(const Leveler& unit) {
    return *At(unit.PrestigeLevelers, 0);
}
inline Leveler& RankLevelerOf(const Leveler& unit) {
    return *At(unit.PrestigeLevelers, 1);
}

} // namespace Ravelnor::CurrentGame
