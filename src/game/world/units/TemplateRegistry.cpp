/*
 * Turns the constants manager's lists of races, classes and gear into registries, and answers the
 * world manager's requests for a template with them. The Get methods build a registry for the one
 * call and leave the choosing to the Choose functions. A race class is instead looked up directly,
 * by its three key values and without a draw.
 */
#include "game/world/units/TemplateRegistry.h"

#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"
#include "game/world/units/TemplateChoice.h"

namespace Ravelnor::CurrentGame {

// A registry refers to the manager's list and does not copy it, so building one for each call is
// cheap, but it must not outlive that list.
TemplateRegistry<TemplateRace> RaceRegistry() {
    return {ConstantsManager::Instance()->TemplateRaces, &TemplateRace::RaceName, &TemplateRace::RaceSubType};
}

TemplateRegistry<TemplateClass> ClassRegistry() {
    return {ConstantsManager::Instance()->TemplateClasses, &TemplateClass::ClassName, &TemplateClass::DamageSubType};
}

TemplateRegistry<TemplateGear> GearRegistry() {
    return {ConstantsManager::Instance()->TemplateGear, &TemplateGear::GearName, &TemplateGear::GearSubType};
}

// All three values have to match, and the first match in the list's order wins. A race that has
// the class only under another subtype gives null.
TemplateRaceClass* FindRaceClass(AttributeValue race, AttributeValue raceSubType, AttributeValue className) {
    for (const Ref<TemplateRaceClass>& each : ConstantsManager::Instance()->TemplateRaceClasses)
        if (each->RaceName == race && each->RaceSubType == raceSubType && each->ClassName == className)
            return each.Get();
    return nullptr;
}

TemplateRace* WorldManager::GetTemplaceRace(std::vector<AttributeValue> raceAttributes) {
    return ChooseRace(RaceRegistry(), std::move(raceAttributes));
}

TemplateClass* WorldManager::GetTemplaceClass(std::vector<AttributeValue> classAttributes) {
    return ChooseClass(ClassRegistry(), std::move(classAttributes));
}

TemplateGear* WorldManager::GetTemplaceGear(std::vector<AttributeValue> gearAttributes,
                                            const std::vector<AttributeValue>& allowedGearSubTypes, int stars) {
    return ChooseGear(GearRegistry(), std::move(gearAttributes), allowedGearSubTypes, stars);
}

TemplateRaceClass* WorldManager::FindTemplateRaceClass(const TemplateRace& race, const TemplateClass& unitClass) {
    return FindRaceClass(race.RaceName, race.RaceSubType, unitClass.ClassName);
}

} // namespace Ravelnor::CurrentGame
