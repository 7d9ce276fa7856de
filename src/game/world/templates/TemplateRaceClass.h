#pragma once

#include "game/world/templates/ClassStyle.h"
#include "game/world/templates/FaceOptions.h"

namespace Ravelnor::CurrentGame {

class TemplateGear;

/// How one race goes about one class. Each list that is not empty takes the place of the race's or the class's.
class TemplateRaceClass : public Component {
public:
    AttributeValue RaceName = AttributeValue::Null;
    AttributeValue RaceSubType = AttributeValue::Null;
    AttributeValue ClassName = AttributeValue::Null;

    ClassStyle Style;
    std::vector<CurrentGame::FaceOptions> FaceOptions;
    std::vector<Ref<TemplateGear>> TemplateGearWeapons; ///< an enemy's gear is drawn from these, whatever its stars
    std::vector<Ref<TemplateGear>> TemplateGearArmor;

    // Content may give these, and no rule reads them.
    std::vector<Ref<Unlockable>> UpgradesBase;
    std::vector<Ref<Unlockable>> UpgradesRank;
    std::vector<Ref<Unlockable>> UpgradesStars;

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
