#pragma once

#include "engine/Engine.h"
#include "engine/core/System.h"
#include "services/Literal.h"

namespace Ravelnor::Services {

/// The browser edition's line to the games portal's page, in both directions. Calls to the portal carry a guard, so the
/// game also runs in a page without one. What the page says arrives on a later frame.
class PortalPage : public System {
public:
    static constexpr std::string_view SubmitStatisticFunction =
        "if (typeof brastovane !== 'undefined' && brastovane !== null) brastovane.stats.submit";
    static constexpr std::string_view ShowAdFunction =
        "if (typeof brastovane !== 'undefined' && brastovane !== null) brastovane.mtx.showIncentivizedAd";
    static constexpr std::string_view LoginFunction =
        "if (typeof brastovane !== 'undefined' && brastovane !== null) cloudLogin";
    static constexpr std::string_view InitCompleteFunction = "OnGameManagerInitComplete";

    static PortalPage& Current();

    /// "user id|unused|ticket". The ticket is a secret.
    Event<const std::string&> OnCloudLogin;

    /// "true" or "false".
    Event<const std::string&> OnSetAdsAvailableString;
    Event<const std::string&> OnSetAdWatchedString;

    void SubmitStatistic(std::string_view name, const Literal& value) { call(SubmitStatisticFunction, {name, value}); }
    void ShowIncentivizedAd() { call(ShowAdFunction, {}); }
    void RequestLogin() { call(LoginFunction, {}); }
    void AnnounceInitComplete() { call(InitCompleteFunction, {}); }

    /// The page calls "CloudLogin", "SetAdsAvailableString" or "SetAdWatchedString". It can call nothing else.
    void Receive(std::string_view method, std::string argument);

private:
    static void call(std::string_view function, const std::vector<Literal>& arguments);
};

} // namespace Ravelnor::Services
