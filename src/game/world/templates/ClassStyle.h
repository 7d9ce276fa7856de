#pragma once

#include "game/world/templates/SkeletonType.h"
#include "game/world/templates/UpgradesWeapons.h"

namespace Ravelnor::CurrentGame {

class SpellEffect;

/// The side of a class that one race may have in its own way. Content gives these fields on the template itself.
struct ClassStyle {
    CurrentGame::SkeletonType SkeletonType = CurrentGame::SkeletonType::Null;
    std::vector<AttributeValue> AllowedWeapons; ///< for enemies, like the armour types
    std::vector<AttributeValue> AllowedArmorTypes;
    Ref<SpellEffect> BasicAttackEffectsCast;
    Ref<SpellEffect> BasicAttackEffectsHit;
    std::vector<Ref<Unlockable>> UpgradesRage;
    std::vector<UpgradesWeapons> UpgradesRageWeapons;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
