/*
 * Registers the battle controller, the pickups and the parties under the names by which content
 * refers to them.
 */
#include "game/battle/BattleComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/battle/BattleController.h"
#include "game/battle/loot/LootController.h"

namespace Ravelnor::CurrentGame {

void RegisterBattleComponents() {
    ComponentTypes::Add<BattleController>("BattleController");
    ComponentTypes::Add<LootController>("LootController");
    ComponentTypes::Add<Party>("Party");
}

} // namespace Ravelnor::CurrentGame
