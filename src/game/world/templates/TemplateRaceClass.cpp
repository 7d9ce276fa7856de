/*
 * Ties a race-class pairing to its field names in content. Race and class names are required, the
 * race's subtype is not, and the style adds its own names to the same Fields.
 */
#include "game/world/templates/TemplateRaceClass.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/world/templates/TemplateGear.h"

namespace Ravelnor::CurrentGame {

void TemplateRaceClass::Describe(Fields& fields) {
    fields.Required("raceName", RaceName)("raceSubType", RaceSubType).Required("className", ClassName);
    fields("faceOptions", FaceOptions);
    fields("templateGearWeapons", TemplateGearWeapons)("templateGearArmor", TemplateGearArmor);
    fields("upgradesBase", UpgradesBase)("upgradesRank", UpgradesRank)("upgradesStars", UpgradesStars);
    Style.Describe(fields);
}

} // namespace Ravelnor::CurrentGame
