/*
 * Answers the calls that the game makes to its portal page by sending messages back through
 * PortalPage. One ticket is made at the first login and kept in memory for later logins, and
 * HasIssued compares what it is given with that ticket.
 */
#include "services/local/LocalPortal.h"

#include "engine/core/Format.h"
#include "services/PortalPage.h"
#include "services/RewardedAds.h"
#include "services/local/CloudDocument.h"
#include "services/local/LocalLog.h"

namespace Ravelnor::Services {
namespace {

constexpr std::string_view UserId = "1";

void reportAd(bool watched) {
    PortalPage::Current().Receive("SetAdWatchedString", watched ? "true" : "false");
}

} // namespace

void LocalPortal::Evaluate(std::string_view function, std::string_view arguments) {
    if (function == PortalPage::SubmitStatisticFunction) {
        LocalLog::Write(Format("statistic {}", arguments));
    } else if (function == PortalPage::ShowAdFunction) {
        showAd();
    } else if (function == PortalPage::LoginFunction) {
        logIn();
    } else if (function == PortalPage::InitCompleteFunction) {
        PortalPage::Current().Receive("SetAdsAvailableString", "true");
        logIn();
    }
}

bool LocalPortal::HasIssued(const std::string& userId, const std::string& ticket) {
    // Until the first login issuedTicket is empty, so without the middle check an empty ticket
    // would match it.
    return userId == UserId && !ticket.empty() && ticket == issuedTicket;
}

void LocalPortal::logIn() {
    if (issuedTicket.empty())
        issuedTicket = NewToken();
    PortalPage::Current().Receive("CloudLogin", Format("{}|Guest|{}", UserId, issuedTicket));
}

void LocalPortal::showAd() {
    const auto onResult = [](ShowResult result) { reportAd(result == ShowResult::Finished); };
    // The page hears of an ad that did not start, too: a false from Show is reported as not
    // watched, like an error or a result other than Finished.
    if (!RewardedAds::Current().Show("portal", {*this, onResult, [](const ServiceError&) { reportAd(false); }}))
        reportAd(false);
}

} // namespace Ravelnor::Services
