/*
 * Registers the component types of the game's shell under text names and then passes on to the
 * registration of the portal and screen components, so one call covers all three groups.
 */
#include "game/ui/shell/ShellComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/portals/PortalsComponents.h"
#include "game/ui/screens/ScreensComponents.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/shell/bars/UIMainOptionsView.h"
#include "game/ui/shell/bars/UIStagePartial.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/UIModalGuardianView.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/shell/dialogs/UIModalOfflineView.h"
#include "game/ui/shell/dialogs/UIModalPostResetView.h"
#include "game/ui/shell/dialogs/UIModalSettingsView.h"
#include "game/ui/shell/dialogs/UIModalTipsView.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"

namespace Ravelnor::CurrentGame {

// Each string is the name its type is registered under and happens to match the class name. It is
// a plain literal, so renaming a class does not change it, and anything that looks the type up by
// name depends on it staying the same.
void RegisterShellComponents() {
    ComponentTypes::Add<UIManager>("UIManager");
    ComponentTypes::Add<UICurrencyBarView>("UICurrencyBarView");
    ComponentTypes::Add<UICurrencyPartial>("UICurrencyPartial");
    ComponentTypes::Add<UIMainOptionsView>("UIMainOptionsView");
    ComponentTypes::Add<UIStagePartial>("UIStagePartial");
    ComponentTypes::Add<UIStageView>("UIStageView");
    ComponentTypes::Add<UIModalGuardianView>("UIModalGuardianView");
    ComponentTypes::Add<UIModalOfferView>("UIModalOfferView");
    ComponentTypes::Add<UIModalOfflineView>("UIModalOfflineView");
    ComponentTypes::Add<UIModalPostResetView>("UIModalPostResetView");
    ComponentTypes::Add<UIModalSettingsView>("UIModalSettingsView");
    ComponentTypes::Add<UIModalTipsView>("UIModalTipsView");
    ComponentTypes::Add<UIRateAppView>("UIRateAppView");
    // Declared among the hero headers, but registered here along with the shell's own views.
    ComponentTypes::Add<UIHeroInfoView>("UIHeroInfoView");
    // These two calls are part of this function's work, so a caller that also made them itself
    // would register those components twice.
    RegisterPortalsComponents();
    RegisterScreensComponents();
}

} // namespace Ravelnor::CurrentGame
