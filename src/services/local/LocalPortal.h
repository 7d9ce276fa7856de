#pragma once

#include "engine/Engine.h"
#include "engine/core/System.h"
#include "services/PageScript.h"

namespace Ravelnor::Services {

/// Plays the portal's page where the browser edition runs without a browser. It logs its one user in, shows its ads
/// through LocalAds and writes statistics to the LocalLog.
class LocalPortal : public System, public PageScript {
public:
    void Evaluate(std::string_view function, std::string_view arguments) override;
    bool HasIssued(const std::string& userId, const std::string& ticket) override;

private:
    void logIn();
    void showAd();

    std::string issuedTicket;
};

} // namespace Ravelnor::Services
