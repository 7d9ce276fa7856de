/*
 * Ties a piece of gear to its field names in content and checks it against the one figure it
 * names, using the same SkeletonFit that races and bosses use.
 */
#include "game/world/templates/TemplateGear.h"

#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/world/templates/SkeletonFit.h"

namespace Ravelnor::CurrentGame {

void TemplateGear::Describe(Fields& fields) {
    fields.Required("gearName", GearName)("gearSubType", GearSubType)("gearDamageType", GearDamageType);
    fields("templateSkeletonAnimation", TemplateSkeletonAnimation)("skelvaneAttachments", SkelvaneAttachments);
    fields("basicAttack", BasicAttack)("stars", Stars);
}

void TemplateGear::Check(ContentCheck& check) const {
    // Gear that names no figure is not checked here; a boss that names the gear still checks it
    // against its race.
    if (TemplateSkeletonAnimation)
        SkeletonFit(check, {TemplateSkeletonAnimation->Data()}).Carries("templateSkeletonAnimation", this);
}

} // namespace Ravelnor::CurrentGame
