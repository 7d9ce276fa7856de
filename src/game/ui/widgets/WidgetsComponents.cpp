/*
 * Registers the widget classes under the type names by which content refers to them, so
 * registration has to come before content that uses those names is loaded.
 */
#include "game/ui/widgets/WidgetsComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"

namespace Ravelnor::CurrentGame {

void RegisterWidgetsComponents() {
    ComponentTypes::Add<UIGenericIconPartial>("UIGenericIconPartial");
    ComponentTypes::Add<UIGenericInfoBarPartial>("UIGenericInfoBarPartial");
    ComponentTypes::Add<UIStoreView>("UIStoreView");
}

} // namespace Ravelnor::CurrentGame
