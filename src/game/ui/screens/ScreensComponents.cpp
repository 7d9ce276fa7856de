/*
 * Ties the text names of the chest, quest, upgrade and gear views to their classes, one Add per
 * view, so that content can name a component by its string. Content depends on the string and not
 * on the class, so a class can be renamed while its string stays.
 */
#include "game/ui/screens/ScreensComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/ui/screens/UIGearInfoView.h"
#include "game/ui/screens/UIGearView.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/screens/UIQuestInfoView.h"
#include "game/ui/screens/UIQuestView.h"
#include "game/ui/screens/UIUpgradesView.h"

namespace Ravelnor::CurrentGame {

void RegisterScreensComponents() {
    // Chests
    ComponentTypes::Add<UIModalChestView>("UIModalChestView");
    ComponentTypes::Add<UIModalChestInfoView>("UIModalChestInfoView");

    // Quests
    ComponentTypes::Add<UIQuestView>("UIQuestView");
    ComponentTypes::Add<UIQuestInfoView>("UIQuestInfoView");

    // Upgrades
    ComponentTypes::Add<UIUpgradesView>("UIUpgradesView");

    // Gear
    ComponentTypes::Add<UIGearView>("UIGearView");
    ComponentTypes::Add<UIGearInfoView>("UIGearInfoView");
}

} // namespace Ravelnor::CurrentGame
