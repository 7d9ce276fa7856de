/*
 * Shows or hides the view each frame as isWanted says, and calls refresh only while the view is
 * active.
 */
#include "services/panels/ServicePanel.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Services {

void ServicePanel::Describe(Fields& fields) {
    fields.Required("view", view);
}

void ServicePanel::OnUpdate() {
    view->SetActive(isWanted());
    if (view->IsActive())
        refresh();
}

} // namespace Ravelnor::Services
