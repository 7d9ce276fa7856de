#pragma once

#include "framework/gamesystems/looks/SkelvaneAttachment.h"
#include "framework/gamesystems/stats/AttributeValue.h"
#include "game/Rules.h"

namespace Ravelnor::Engine {
class SkeletonAnimation;
}

namespace Ravelnor::CurrentGame {

class AssetInfoAbility;

/// A suit of armour or a weapon as an enemy wears it: its look, the tags that it gives, and a weapon's basic attack.
class TemplateGear : public Component {
public:
    AttributeValue GearName = AttributeValue::Null;    ///< an armour or weapon type, as classes allow them
    AttributeValue GearSubType = AttributeValue::Null; ///< a variant, as races allow them; Null for the plain look

    /// Slashing, say. A weapon gives it only to a class that deals physical damage.
    AttributeValue GearDamageType = AttributeValue::Null;

    Ref<SkeletonAnimation> TemplateSkeletonAnimation; ///< the figure that it is checked against
    std::vector<SkelvaneAttachment> SkelvaneAttachments;
    Ref<AssetInfoAbility> BasicAttack;
    int Stars = 0; ///< the fewest that an enemy needs to wear it

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;
};

} // namespace Ravelnor::CurrentGame
