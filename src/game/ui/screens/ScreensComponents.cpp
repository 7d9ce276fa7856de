#include "game/ui/screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"

namespace Ravelnor::CurrentGame {

void RegisterScreensComponents() {
    // Chests

    // Quests

    // Upgrades

    // Gear
    ComponentTypes::Add<UIGearView>("UIGearView");
    ComponentTypes::Add<UIGearInfoView>("UIGearInfoView");
}

} // namespace Ravelnor::CurrentGame
