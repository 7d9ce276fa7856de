#include "game/ui/screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"

namespace Ravelnor::CurrentGame {

void RegisterScreensComponents() {
    // Chests

    // Quests
    ComponentTypes::Add<UIQuestView>("UIQuestView");
    ComponentTypes::Add<UIQuestInfoView>("UIQuestInfoView");

    // Upgrades

    // Gear
}

} // namespace Ravelnor::CurrentGame
