/*
 * Ties the component names used in content to the C++ types they stand for. The strings are
 * separate from the class names: renaming a class leaves content valid, but changing a string
 * breaks content that uses it. Area and World have no include of their own here, as WorldManager.h
 * brings them in. Registration has to come before content naming these types is read.
 */
#include "game/world/WorldComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/world/Battlefield.h"
#include "game/world/ConstantsManager.h"
#include "game/world/GameCurveManager.h"
#include "game/world/WorldManager.h"
#include "game/world/templates/TemplateBoss.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRace.h"
#include "game/world/templates/TemplateRaceClass.h"

namespace Ravelnor::CurrentGame {

void RegisterWorldComponents() {
    ComponentTypes::Add<Area>("Area");
    ComponentTypes::Add<Battlefield>("Battlefield");
    ComponentTypes::Add<ConstantsManager>("ConstantsManager");
    ComponentTypes::Add<GameCurveManager>("GameCurveManager");
    ComponentTypes::Add<TemplateBoss>("TemplateBoss");
    ComponentTypes::Add<TemplateClass>("TemplateClass");
    ComponentTypes::Add<TemplateGear>("TemplateGear");
    ComponentTypes::Add<TemplateRace>("TemplateRace");
    ComponentTypes::Add<TemplateRaceClass>("TemplateRaceClass");
    ComponentTypes::Add<World>("World");
    ComponentTypes::Add<WorldManager>("WorldManager");
}

} // namespace Ravelnor::CurrentGame
