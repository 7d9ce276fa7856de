/*
 * Checks that a template's animations and worn pieces exist on the skeletons it may use, and
 * reports what is missing under the content field's name. A name or piece must fit every skeleton
 * in the list, not just one. Carries checks gear by passing its pieces to Wears and its basic
 * attack to Plays.
 */
#include "game/world/templates/SkeletonFit.h"

#include "engine/core/Format.h"
#include "engine/scene/ContentCheck.h"
#include "engine/skeleton/SkeletonData.h"
#include "game/battle/visuals/AssetInfoAbility.h"
#include "game/world/templates/TemplateGear.h"

namespace Ravelnor::CurrentGame {

namespace {

bool hasPlaceFor(const SkeletonData& skeleton, const SkelvaneAttachment& piece) {
    // The slot is tested first, because a key can only be looked up within a slot that exists.
    const int slot = skeleton.FindSlot(piece.Slot);
    return slot != SkeletonData::None && skeleton.FindKey(slot, piece.Key()) != SkeletonData::None;
}

} // namespace

SkeletonFit::SkeletonFit(ContentCheck& check, std::vector<const SkeletonData*> skeletons)
    : check(check), skeletons(std::move(skeletons)) {
    // The bare name would mean the parameter, which has just been moved from. With no skeletons
    // left, every check passes without a report.
    std::erase(this->skeletons, nullptr);
}

void SkeletonFit::plays(std::string_view field, const std::vector<std::string>& animations) const {
    for (const SkeletonData* skeleton : skeletons)
        for (const std::string& name : animations)
            skeleton->CheckAnimation(check, field, name);
}

void SkeletonFit::Plays(std::string_view field, const DefaultAnimationInfo& names) const {
    plays(field, {names.Walk, names.Jog, names.Run, names.TakeDamage, names.Death, names.Idle});
}

void SkeletonFit::Plays(std::string_view field, const AssetInfoAbility* ability) const {
    if (ability)
        plays(field, ability->AnimationsCast);
}

void SkeletonFit::Wears(std::string_view field, const std::vector<SkelvaneAttachment>& pieces) const {
    // A piece without a sprite is skipped, as there is nothing to show.
    for (const SkeletonData* skeleton : skeletons)
        for (const SkelvaneAttachment& piece : pieces)
            if (piece.Sprite && !hasPlaceFor(*skeleton, piece))
                check.Fail(field,
                           Format("the skeleton has no attachment \"{}\" in a slot \"{}\"", piece.Key(), piece.Slot));
}

void SkeletonFit::Carries(std::string_view field, const TemplateGear* gear) const {
    if (!gear)
        return;
    Wears(field, gear->SkelvaneAttachments);
    Plays(field, gear->BasicAttack.Get());
}

} // namespace Ravelnor::CurrentGame
