#pragma once

#include "engine/core/Enum.h"

namespace Ravelnor::GameSystems {

/// The kind of a tag. The three bonus names scope a bonus by a value of any family.
// clang-format off
RAVELNOR_ENUM(AttributeName,
    Null = 0, DamageType = 1, WeaponType = 2, Class = 3, Race = 4, BonusFor = 5, BonusResistance = 6,
    BonusAgainst = 7, ArmorType = 8, ItemType = 9, ObjectType = 10, Rarity = 11, Size = 12, Slot = 13,
    EffectType = 14, Role = 15, Faction = 16);
// clang-format on

} // namespace Ravelnor::GameSystems
