#pragma once

#include "engine/core/Runtime.h"
#include "services/PageScript.h"
#include "services/WebLinks.h"
#include "services/local/CloudStorage.h"

namespace Ravelnor::Hosts {

/// The services that only a page has: its script, new tabs, and local storage for the cloud.
class BrowserServices : public Services::PageScript, public Services::WebLinks, public Services::CloudStorage {
public:
    void LendTo(Engine::Runtime& game);

    /// Hands the game what the page has said since the last frame.
    static void DeliverMessages();

    void Evaluate(std::string_view function, std::string_view arguments) override;
    bool HasIssued(const std::string& userId, const std::string& ticket) override;

    std::optional<std::string> Read(const std::string& name) override;
    void Update(const std::string& name, const Change& change) override;

protected:
    void openInBrowser(const std::string& address) override;
};

} // namespace Ravelnor::Hosts
