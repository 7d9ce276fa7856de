#include "game/ui/screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace Ravelnor::CurrentGame {

void RegisterScreensComponents() {
    // Chests

    // Quests

    // Upgrades

    // Gear
}

} // namespace Ravelnor::CurrentGame
