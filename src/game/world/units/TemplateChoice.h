#pragma once

#include "game/world/units/TemplateRegistry.h"

// Drawing a unit's templates from lists of values that may name them. A seed gives the same units only as long as
// every choice makes the same draws, in the same order.

namespace Ravelnor::CurrentGame {

constexpr int AnyGearStars = -1;

/// Values that name no race are the variants to choose from. Null, after logging, when none names a race.
TemplateRace* ChooseRace(const TemplateRegistry<TemplateRace>& races, std::vector<AttributeValue> raceAttributes);

/// Values that name no class are the elements to choose from. Null, after logging, when none names a class.
TemplateClass* ChooseClass(const TemplateRegistry<TemplateClass>& classes, std::vector<AttributeValue> classAttributes);

/// One of the offered classes that the race allows, drawing again without each that it does not; when none is left,
/// one of those that the race allows.
TemplateClass* ChooseClassForRace(const TemplateRegistry<TemplateClass>& classes, const TemplateRace& race,
                                  std::vector<AttributeValue> offered);

/// The best look within the stars, or the one with the fewest when all have more; any look for AnyGearStars.
TemplateGear* ChooseGear(const TemplateRegistry<TemplateGear>& gear, std::vector<AttributeValue> gearAttributes,
                         const std::vector<AttributeValue>& allowedGearSubTypes, int stars);

} // namespace Ravelnor::CurrentGame
