/*
 * Finds one sprite for each body part under the sheet's name and puts it on the matching skeleton
 * slot when the component is created.
 */
#include "showcase/Costume.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace Ravelnor {

void Costume::Describe(Fields& fields) {
    fields.Required("sheet", sheet)("face", face);
}

void Costume::OnCreated() {
    const std::pair<std::string, std::string> parts[] = {
        {"face", face},     {"hair", "hair"},  {"torso", "torso"}, {"weapon", "weapon"}, {"offhand", "offhand"},
        {"armNear", "arm"}, {"armFar", "arm"}, {"legNear", "leg"}, {"legFar", "leg"},
    };
    // A part the sheet lacks is skipped and its slot left alone. With the sheet "knight", armNear
    // and armFar both take "knight/arm".
    for (const auto& [slot, part] : parts)
        if (const Sprite* sprite = Assets::Current().Find<Sprite>(sheet + "/" + part))
            Require(Owner().Get<SkeletonAnimation>()).Dress(slot, slot, *sprite);
}

} // namespace Ravelnor
