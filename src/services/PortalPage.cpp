/*
 * Joins the game to the page's script: call sends a function with its arguments out, and Receive
 * turns a message from the page into one of three events.
 */
#include "services/PortalPage.h"

#include "engine/core/Runtime.h"
#include "services/PageScript.h"
#include "services/local/Network.h"

namespace Ravelnor::Services {

PortalPage& PortalPage::Current() {
    return Runtime::Current().Use<PortalPage>();
}

void PortalPage::call(std::string_view function, const std::vector<Literal>& arguments) {
    PageScript::Current().Evaluate(function, ListText(arguments));
}

void PortalPage::Receive(std::string_view method, std::string argument) {
    // Names must match exactly; a message with any other name is dropped.
    const auto* event = method == "CloudLogin"              ? &OnCloudLogin
                        : method == "SetAdsAvailableString" ? &OnSetAdsAvailableString
                        : method == "SetAdWatchedString"    ? &OnSetAdWatchedString
                                                            : nullptr;
    // The task has its own copy of the argument but only a pointer to the event, which must still
    // exist when it runs.
    if (event)
        Network::Current().Post([event, argument] { event->Raise(argument); });
}

} // namespace Ravelnor::Services
