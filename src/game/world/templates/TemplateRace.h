#pragma once

#include "framework/gamesystems/looks/AssetInfoGame.h"
#include "framework/gamesystems/stats/AttributeValue.h"
#include "game/world/templates/FaceOptions.h"
#include "game/world/templates/SkeletonType.h"
#include "game/world/templates/TemplateMultipliers.h"

namespace Ravelnor::Engine {
class SkeletonData;
}

namespace Ravelnor::CurrentGame {

class AssetInfoAbility;

/// One body shape that a race offers.
struct SkeletonTypes {
    CurrentGame::SkeletonType SkeletonType = CurrentGame::SkeletonType::Null;
    const Engine::SkeletonData* SkeletonData = nullptr;

    void Describe(Fields& fields);
};

/// What a creature is: its body, faces, factors and bonuses, and the classes and gear that an enemy of its kind may
/// have. Every unit of the race shares the template, and receives copies of what it lists.
class TemplateRace : public Component {
public:
    AttributeValue RaceName = AttributeValue::Null;
    AttributeValue RaceSubType = AttributeValue::Null; ///< Null for the plain race
    std::vector<AttributeValue> RaceCharacteristics;   ///< further tags for its units
    AttributeValue DamageType = AttributeValue::Null;

    /// Lends its skeleton, skin name and flip to the units.
    Ref<Engine::SkeletonAnimation> SkeletonAnimation;
    std::vector<CurrentGame::SkeletonTypes> SkeletonTypes;
    DefaultAnimationInfo DefaultAnimations;
    std::vector<SkelvaneAttachment> DefaultSkinAttachments; ///< for the slots that neither unit nor gear fills
    std::vector<CurrentGame::FaceOptions> FaceOptions;
    Vec2 DefaultPositionWorldEnergyBar;
    Vec2 DefaultPositionShadow;
    Ref<AssetInfoAbility> DefaultBasicAttack; ///< without a weapon

    TemplateMultipliers Multipliers;
    std::vector<Ref<Unlockable>> BaseAttributes; ///< bonuses, each scoped by its modifier's first attribute
    std::vector<Ref<Unlockable>> UpgradesStars;  ///< what a hero earns with its stars

    std::vector<AttributeValue> AllowedClasses;
    std::vector<AttributeValue> AllowedGearSubTypes;
    bool CanUseWeapons = true;
    bool CanUseArmor = true;

    // Content may give these, and no rule reads them.
    std::vector<SkelvaneAttachment> Faces;
    std::vector<Ref<Unlockable>> UpgradesBase;
    std::vector<Ref<Unlockable>> UpgradesRank;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;

    /// The skeleton of that shape if the race offers one, and else its usual one. Null when it has none.
    const SkeletonData* SkeletonFor(SkeletonType shape) const;

    /// The usual one and those of its shapes.
    std::vector<const SkeletonData*> AllSkeletons() const;
};

} // namespace Ravelnor::CurrentGame
