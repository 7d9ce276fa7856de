/*
 * Registers the component types of the progression model with ComponentTypes, each under its class
 * name.
 */
#include "framework/gamesystems/GameSystemsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/store/Currency.h"
#include "framework/gamesystems/store/IAPManager.h"

namespace Ravelnor::GameSystems {

// Content refers to these strings, so changing one breaks content that still uses the old name. A
// new component type needs its own line here.
void RegisterGameSystemsComponents() {
    ComponentTypes::Add<Currency>("Currency");
    ComponentTypes::Add<IAPManager>("IAPManager");
    ComponentTypes::Add<IAPProduct>("IAPProduct");
    ComponentTypes::Add<Leveler>("Leveler");
    ComponentTypes::Add<LevelerBase>("LevelerBase");
    ComponentTypes::Add<Quest>("Quest");
    ComponentTypes::Add<QuestLevel>("QuestLevel");
    ComponentTypes::Add<Stat>("Stat");
    ComponentTypes::Add<StatType>("StatType");
    ComponentTypes::Add<Unlockable>("Unlockable");
}

} // namespace Ravelnor::GameSystems
