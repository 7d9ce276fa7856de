/*
 * Ties a boss recipe to its field names in content, where only the boss name is required, and
 * checks its gear and face against the skeletons of its race. The check covers every skeleton the
 * race offers, not just the one that a class would select.
 */
#include "game/world/templates/TemplateBoss.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "game/world/templates/SkeletonFit.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"

namespace Ravelnor::CurrentGame {

void TemplateBoss::Describe(Fields& fields) {
    fields.Required("bossName", BossName)("description", Description);
    fields("templateRace", TemplateRace)("templateClass", TemplateClass);
    fields("templateGearWeapons", TemplateGearWeapons)("templateGearArmor", TemplateGearArmor);
    fields("extraAbilities", ExtraAbilities)("multipliers", Multipliers)("icon", Icon)("stars", Stars);
    fields("faceOverride", FaceOverride)("isNormalEnemy", IsNormalEnemy);
}

void TemplateBoss::Check(ContentCheck& check) const {
    // Without a race of its own the recipe has no skeletons to compare with, so its gear and face
    // go unchecked here.
    if (!TemplateRace)
        return;
    const SkeletonFit fit(check, TemplateRace->AllSkeletons());
    fit.Wears("faceOverride", FaceOverride);
    fit.Carries("templateGearWeapons", TemplateGearWeapons.Get());
    fit.Carries("templateGearArmor", TemplateGearArmor.Get());
}

} // namespace Ravelnor::CurrentGame
