/*
 * Registers the four portal view classes with ComponentTypes, each under a string that matches its
 * class name. Content finds a view by that string, so renaming a class must not change the string
 * by accident.
 */
#include "game/ui/portals/PortalsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/portals/UIEssenceUpgradesView.h"
#include "game/ui/portals/UIPortalInfoBattleView.h"
#include "game/ui/portals/UIPortalInfoView.h"
#include "game/ui/portals/UIPortalView.h"

namespace Ravelnor::CurrentGame {

void RegisterPortalsComponents() {
    ComponentTypes::Add<UIPortalView>("UIPortalView");
    ComponentTypes::Add<UIPortalInfoView>("UIPortalInfoView");
    ComponentTypes::Add<UIEssenceUpgradesView>("UIEssenceUpgradesView");
    ComponentTypes::Add<UIPortalInfoBattleView>("UIPortalInfoBattleView");
}

} // namespace Ravelnor::CurrentGame
