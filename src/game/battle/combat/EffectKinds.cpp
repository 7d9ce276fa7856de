/*
 * Collects the effect kinds of an ability or a unit into one EffectKinds set by walking attribute
 * lists. On builds on CarriedBy and merges the sets of the unit's abilities.
 */
#include "game/battle/combat/EffectKinds.h"

#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::CurrentGame {

EffectKinds EffectKinds::CarriedBy(const Unlockable* unlockable) {
    EffectKinds kinds;
    if (unlockable)
        for (const Attribute& attribute : unlockable->StatModifier.Attributes)
            kinds.bits |= bitOf(attribute.Value);
    return kinds;
}

EffectKinds EffectKinds::DeclaredBy(const Unlockable& unlockable) {
    EffectKinds kinds;
    for (const Attribute& attribute : unlockable.StatModifier.Attributes)
        if (attribute.Name == AttributeName::EffectType)
            kinds.bits |= bitOf(attribute.Value);
    return kinds;
}

EffectKinds EffectKinds::On(const Leveler& leveler) {
    EffectKinds kinds;
    // Only what bears the AddedByLeveler mark is temporary; the unit's lasting abilities are
    // passed over. The mark stays in the set.
    for (const Ref<Unlockable>& unlockable : leveler.Unlockables)
        if (const EffectKinds carried = CarriedBy(unlockable.Get());
            carried.Has(AttributeValue::EffectType_AddedByLeveler))
            kinds = kinds | carried;
    return kinds;
}

} // namespace Ravelnor::CurrentGame
