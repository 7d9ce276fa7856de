/*
 * Ties each panel type to the name that content uses for it, so changing a string here breaks
 * content that has the old one.
 */
#include "services/ServicesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "services/panels/AdPanel.h"
#include "services/panels/LeaderboardPanel.h"
#include "services/panels/PurchaseSheet.h"

namespace Ravelnor::Services {

void RegisterServicesComponents() {
    ComponentTypes::Add<AdPanel>("AdPanel");
    ComponentTypes::Add<LeaderboardPanel>("LeaderboardPanel");
    ComponentTypes::Add<PurchaseSheet>("PurchaseSheet");
}

} // namespace Ravelnor::Services
