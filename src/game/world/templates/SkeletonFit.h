#pragma once

#include "framework/gamesystems/looks/AssetInfoGame.h"
#include "game/world/templates/FaceOptions.h"

namespace Ravelnor::Engine {
class SkeletonData;
}

namespace Ravelnor::CurrentGame {

class AssetInfoAbility;
class TemplateGear;

/// For a template's Check: reports each animation and attachment that one of a unit's possible skeletons lacks.
/// Whatever is null, skeleton or otherwise, is passed over.
class SkeletonFit {
public:
    SkeletonFit(ContentCheck& check, std::vector<const SkeletonData*> skeletons);

    void Plays(std::string_view field, const DefaultAnimationInfo& animations) const;
    void Plays(std::string_view field, const AssetInfoAbility* ability) const;
    void Wears(std::string_view field, const std::vector<SkelvaneAttachment>& pieces) const;
    void Wears(std::string_view field, const FaceOptions& face) const {
        Wears(field, std::vector{face.Face, face.Beard});
    }
    void Carries(std::string_view field, const TemplateGear* gear) const;

private:
    void plays(std::string_view field, const std::vector<std::string>& animations) const;

    ContentCheck& check;
    std::vector<const SkeletonData*> skeletons;
};

} // namespace Ravelnor::CurrentGame
