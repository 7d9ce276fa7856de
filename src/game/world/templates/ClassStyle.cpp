/*
 * Ties the content names of a class's style to the fields that hold them: skeleton, allowed gear,
 * basic attack effects and rage upgrades. Content must use these exact names.
 */
#include "game/world/templates/ClassStyle.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/visuals/SpellEffect.h"

namespace Ravelnor::CurrentGame {

void ClassStyle::Describe(Fields& fields) {
    fields("skeletonType", SkeletonType)("allowedWeapons", AllowedWeapons)("allowedArmorTypes", AllowedArmorTypes);
    fields("basicAttackEffectsCast", BasicAttackEffectsCast)("basicAttackEffectsHit", BasicAttackEffectsHit);
    fields("upgradesRage", UpgradesRage)("upgradesRageWeapons", UpgradesRageWeapons);
}

} // namespace Ravelnor::CurrentGame
