/*
 * Joins a row of buttons to the save, video, store, games and cloud services and reports outcomes
 * in one line of text. OnStart registers the desk with the save manager and asks for a load before
 * it turns to the other services. Answers arrive later through callbacks: a reward goes through
 * earn, which adds points, saves and shows, while login, cloud and failure messages go to show
 * alone. The points are the state behind it all: they are saved, reported as a score and given to
 * the save manager as its authoritative value.
 */
#include "showcase/ServiceDesk.h"

#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "services/CloudBackend.h"
#include "services/GamesService.h"
#include "services/PortalPage.h"
#include "services/ProductSettings.h"

namespace Ravelnor {

using namespace Services;
using namespace Utilities;
using GameSystems::IAPManager;

namespace {

// The saved form of the desk. The points are stored under the name "0", which has to stay the same
// for records saved earlier to give their points back.
struct DeskRecord : PersistableData {
    int Points = 0;

    void Describe(RecordMembers& members) override {
        PersistableData::Describe(members);
        members("0", Points);
    }
};

} // namespace

void ServiceDesk::OfferActions(Actions& actions) {
    actions("Watch", *this, &ServiceDesk::watch)("Buy", *this, &ServiceDesk::buy);
    actions("SignIn", *this, &ServiceDesk::signIn)("Scores", *this, &ServiceDesk::showLeaderboard);
    actions("Upload", *this, &ServiceDesk::saveToCloud)("Download", *this, &ServiceDesk::loadFromCloud);
}

std::unique_ptr<PersistableData> ServiceDesk::GetPersistableData() {
    auto record = NewRecord<DeskRecord>();
    record->Points = points;
    return record;
}

void ServiceDesk::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    // When neither the data nor the text gives a record, the points stay as they are.
    if (const auto record = RecordFrom<DeskRecord>(data, json))
        points = record->Points;
}

void ServiceDesk::OnStart() {
    PersistManager& saves = *PersistManager::Instance();
    // The value, the object under "desk" and the cloud handlers are in place before the load
    // below, so that it already finds them.
    saves.GetAuthoritativeValue = [this] { return points; };
    saves.AddObject("desk", *this);
    saves.OnPersistDataCloudComplete.Add(*this, [this] { show("uploaded"); });
    saves.OnLoadFromPersistedDataCloudCompleteNoNull.Add(*this, [this] { show("downloaded"); });
    saves.OnLoadFromPersistedDataCloudAuthoritativeValueTooLow.Add(*this, [this] { show("not newer"); });
    saves.LoadFromPersistedData();

    AdManager::Instance()->OnWatchedEnded.Add(*this, [this] { show("no reward"); });
    IAPManager::Instance()->OnPurchaseSuccess.Add(*this, [this] { earn(10, "bought"); });
    IAPManager::Instance()->LoadProductsFromThirdPartyStore();
    CloudBackend::Current().TitleId = ProductSettings::Current().TitleId;
    GamesService::Current().Configure({"profile", true});
    // Added before the page is told that the start is complete, so that a login sent in answer
    // finds its handler.
    PortalPage::Current().OnCloudLogin.Add(*this, &ServiceDesk::onPortalLogin);
    if (PlatformUtility::IsWebPlayer())
        PortalPage::Current().AnnounceInitComplete();
    show(EnumName(PlatformUtility::GetPlatform()));
}

void ServiceDesk::watch() {
    // Assigned before each video, where adding a handler would pile up rewards: two videos earn 1
    // + 1 = 2 points, not 1 + 2 = 3.
    AdManager::Instance()->OnWatchedSuccessCallback = [this] { earn(1, "watched"); };
    AdManager::Instance()->ShowRewardVideo(AdManager::PlacementOffline);
}

void ServiceDesk::buy() {
    // Takes the first product of the list. The ten points are not given here but by the
    // OnPurchaseSuccess handler from OnStart.
    IAPManager::Instance()->Purchase(*At(IAPManager::Instance()->Products, 0));
}

void ServiceDesk::signIn() {
    GamesService::Current().Authenticate({*this, [this] { onSignedIn(); }});
}

void ServiceDesk::onSignedIn() {
    GamesService& games = GamesService::Current();
    // The score is set off by 1000, so 11 points are reported as 1011.
    games.ReportScore(1000 + points, At(ProductSettings::Current().Leaderboards, 0).AndroidId);
    games.ReportProgress("renewal", 100);
    // The login needs the code that the games service has after a sign-in, so it is made in the
    // callback and not straight from the button.
    CloudBackend::Current().Login({.Proof = games.ServerAuthCode()},
                                  {*this, [this](const std::string&) { show("logged in"); }});
}

void ServiceDesk::onPortalLogin(const std::string& credentials) {
    // Only the first and third parts are used: "a|b|c" logs in with "a" and "c".
    const auto fields = Split(credentials, '|');
    CloudBackend::Current().Login(
        {LoginRequest::Account::Portal, std::string(At(fields, 0)), std::string(At(fields, 2))},
        {*this, [this](const std::string&) { show("logged in"); },
         [this](const ServiceError&) { show("turned away"); }});
}

void ServiceDesk::showLeaderboard() {
    GamesService::Current().ShowLeaderboard();
}

void ServiceDesk::saveToCloud() {
    PersistManager::Instance()->PersistDataToCloud();
}

void ServiceDesk::loadFromCloud() {
    PersistManager::Instance()->LoadFromPersistedDataCloud();
}

void ServiceDesk::earn(int amount, std::string_view outcome) {
    // Raised before the save and the message, so that both carry the new total.
    points += amount;
    PersistManager::Instance()->PersistData();
    show(outcome);
}

void ServiceDesk::show(std::string_view outcome) {
    // The quotes set the outcome apart in the portal's statistic and are taken out for the label,
    // which reads: watched: 3 points.
    const std::string text = Format("\"{}\": {} points", outcome, points);
    Require(Owner().GetInChildren<Label>()).SetText(ReplaceAll(text, "\"", ""));
    PortalPage::Current().SubmitStatistic("Desk", text);
}

} // namespace Ravelnor
