/*
 * Ties a race to its field names in content, finds its skeleton for a body shape, and checks its
 * looks and animations. SkeletonFor makes the choice for one shape, and AllSkeletons gathers every
 * candidate. Check uses the whole set because the shape comes from the class, so the race's
 * animations, attachments and faces have to fit each of them.
 */
#include "game/world/templates/TemplateRace.h"

#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/world/templates/SkeletonFit.h"

namespace Ravelnor::CurrentGame {

void SkeletonTypes::Describe(Fields& fields) {
    fields.Required("skeletonType", SkeletonType).Required("skeletonData", SkeletonData);
}

void TemplateRace::Describe(Fields& fields) {
    fields.Required("raceName", RaceName)("raceSubType", RaceSubType)("raceCharacteristics", RaceCharacteristics);
    fields("skeletonAnimation", SkeletonAnimation)("defaultAnimations", DefaultAnimations);
    fields("defaultSkinAttachments", DefaultSkinAttachments)("faces", Faces)("faceOptions", FaceOptions);
    fields("damageType", DamageType)("multipliers", Multipliers)("baseAttributes", BaseAttributes);
    fields("allowedClasses", AllowedClasses)("allowedGearSubTypes", AllowedGearSubTypes);
    fields("canUseWeapons", CanUseWeapons)("canUseArmor", CanUseArmor)("skeletonTypes", SkeletonTypes);
    fields("defaultPositionWorldEnergyBar", DefaultPositionWorldEnergyBar);
    fields("defaultPositionShadow", DefaultPositionShadow)("defaultBasicAttack", DefaultBasicAttack);
    fields("upgradesBase", UpgradesBase)("upgradesRank", UpgradesRank)("upgradesStars", UpgradesStars);
}

void TemplateRace::Check(ContentCheck& check) const {
    const SkeletonFit fit(check, AllSkeletons());
    fit.Plays("defaultAnimations", DefaultAnimations);
    fit.Plays("defaultBasicAttack", DefaultBasicAttack.Get());
    fit.Wears("defaultSkinAttachments", DefaultSkinAttachments);
    for (const CurrentGame::FaceOptions& option : FaceOptions)
        fit.Wears("faceOptions", option);
}

// Normal never consults the list and goes straight to the skeleton of SkeletonAnimation. For other
// shapes the first entry with data wins, and an entry without data is skipped, so a later one of
// the same shape can still answer.
const SkeletonData* TemplateRace::SkeletonFor(SkeletonType shape) const {
    for (const CurrentGame::SkeletonTypes& offered : SkeletonTypes)
        if (offered.SkeletonType == shape && shape != SkeletonType::Normal && offered.SkeletonData)
            return offered.SkeletonData;
    return SkeletonAnimation ? SkeletonAnimation->Data() : nullptr;
}

// The list can hold nulls, when the race has no usual skeleton or an entry has no data, and it can
// repeat a skeleton. SkeletonFit passes over the nulls; other callers must allow for them.
std::vector<const SkeletonData*> TemplateRace::AllSkeletons() const {
    std::vector<const SkeletonData*> all{SkeletonFor(SkeletonType::Normal)};
    for (const CurrentGame::SkeletonTypes& offered : SkeletonTypes)
        all.push_back(offered.SkeletonData);
    return all;
}

} // namespace Ravelnor::CurrentGame
