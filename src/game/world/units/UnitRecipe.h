#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class TemplateBoss;
class TemplateClass;
class TemplateGear;
class TemplateRace;
class TemplateRaceClass;

/// The templates that one unit is assembled from. All but race and class may be null.
struct UnitRecipe {
    const TemplateRace& Race;
    const TemplateClass& Class;
    const TemplateGear* Armor;
    const TemplateGear* Weapon;
    const TemplateRaceClass* RaceClass;
    const TemplateBoss* Boss;
};

} // namespace Ravelnor::CurrentGame
