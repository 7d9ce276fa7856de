#include "game/ui/screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/screens/UIUpgradesView.h"

namespace Ravelnor::CurrentGame {

void RegisterScreensComponents() {
    // Chests

    // Quests

    // Upgrades
    ComponentTypes::Add<UIUpgradesView>("UIUpgradesView");

    // Gear
}

} // namespace Ravelnor::CurrentGame
