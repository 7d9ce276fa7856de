/*
 * Puts the game's page script, web links and cloud documents onto the functions of Page. Calls go
 * out through Evaluate and openInBrowser, and DeliverMessages brings back what the page has said.
 * A cloud document is one item of local storage under a prefixed key, and Update starts from what
 * Read gives.
 */
#include "host/web/BrowserServices.h"

#include "engine/core/Format.h"
#include "host/web/Page.h"
#include "services/PortalPage.h"

namespace Ravelnor::Hosts {

namespace {

std::string itemOf(const std::string& document) {
    return "ravelnor.cloud." + document;
}

} // namespace

void BrowserServices::LendTo(Runtime& game) {
    game.Provide<PageScript>(*this);
    game.Provide<WebLinks>(*this);
    game.Provide<CloudStorage>(*this);
}

void BrowserServices::DeliverMessages() {
    while (const std::optional<Page::Message> message = Page::TakeMessage())
        Services::PortalPage::Current().Receive(message->Method, message->Argument);
}

void BrowserServices::Evaluate(std::string_view function, std::string_view arguments) {
    // A function f with the arguments 1,"a" becomes f(1,"a"); so the arguments must be spelt as
    // script literals already.
    Page::Evaluate(Format("{}({});", function, arguments));
}

bool BrowserServices::HasIssued(const std::string& userId, const std::string& ticket) {
    return Page::PortalHasIssued(userId, ticket);
}

std::optional<std::string> BrowserServices::Read(const std::string& name) {
    const std::optional<std::string> text = Page::ReadStorage(itemOf(name));
    if (!text)
        throw std::runtime_error("The browser's storage is blocked.");
    // A missing item reads as empty text, so an empty document counts as none.
    return text->empty() ? std::nullopt : text;
}

void BrowserServices::Update(const std::string& name, const Change& change) {
    // Read throws before the change is made if storage is blocked.
    if (!Page::WriteStorage(itemOf(name), change(Read(name))))
        throw std::runtime_error("The browser's storage is blocked or full.");
}

void BrowserServices::openInBrowser(const std::string& address) {
    Page::OpenTab(address);
}

} // namespace Ravelnor::Hosts
