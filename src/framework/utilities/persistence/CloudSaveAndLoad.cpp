/*
 * Uploads the saved document to the player's cloud data and fetches it back. A load waits for the
 * local one, sends its request, and ends in onCloudAnswer or onCloudLoadError; a first failure
 * starts a routine that repeats the request. The flag isLoadingCloud keeps a second load from
 * starting meanwhile, so every way out of this chain has to clear it.
 */
#include "engine/core/Format.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "services/CloudBackend.h"
#include "services/PortalPage.h"

namespace Ravelnor::Utilities {
namespace {

using Services::CloudBackend;
using Services::ServiceError;

// Nine waits of 0.25 seconds hold a request back for at most 2.25 seconds of waiting; then it goes
// out even without a local load.
constexpr int MostWaitsForLocalLoad = 9;
constexpr double LocalLoadWaitSeconds = 0.25;
// Each pause starts once the previous request is sent, so the retries go out roughly 5, 15 and 35
// seconds after the first failure.
constexpr int RetrySeconds[] = {5, 10, 20};

void askPortalForNewLogin() {
    if (PlatformUtility::GetPlatform() == GamePlatform::Brastovane)
        Services::PortalPage::Current().RequestLogin();
}

} // namespace

void PersistManager::PersistDataToCloud() {
    if (!prepareToSave())
        return;
    persistDataCloud(writeDocument());
    secondsSinceLastPersist = 0;
    Log::LogMessage("PersistManager:PersistDataToCloud success.");
}

void PersistManager::persistDataCloud(std::string document) {
    if (!CloudBackend::Current().IsLoggedIn())
        return;
    const auto onError = [this](const ServiceError& error) {
        Log::LogMessage("PersistManager: persistDataCloud - " + error.Message);
        if (error.NeedsNewLogin())
            askPortalForNewLogin();
        OnPersistDataCloudFailure.Raise();
    };
    CloudBackend::Current().UpdatePlayerData(std::string(DocumentKey), std::move(document),
                                             {*this, [this] { OnPersistDataCloudComplete.Raise(); }, onError});
}

void PersistManager::LoadFromPersistedDataCloud() {
    // The login is tested first, so a call while logged out does not set the flag and block later
    // loads.
    if (CloudBackend::Current().IsLoggedIn() && !std::exchange(isLoadingCloud, true))
        StartRoutine(requestFromCloud(false));
}

Routine PersistManager::requestFromCloud(bool isRetry) {
    for (int waits = 0; waits < MostWaitsForLocalLoad && !LoadedFromPersistedThisSession; ++waits)
        co_await Wait(LocalLoadWaitSeconds);
    // The login may have ended during the waits, so it is checked again.
    if (CloudBackend::Current().IsLoggedIn())
        sendCloudRequest(isRetry);
    else
        isLoadingCloud = false;
}

void PersistManager::sendCloudRequest(bool isRetry) {
    const std::string key(DocumentKey);
    const auto onResult = [this, key](const CloudBackend::PlayerData& data) {
        // A player without a stored document still gets an answer, with null in place of the text.
        onCloudAnswer(data.contains(key) ? &data.at(key) : nullptr);
    };
    const auto onError = [this, isRetry](const ServiceError& error) { onCloudLoadError(error, isRetry); };
    CloudBackend::Current().GetPlayerData({key}, {*this, onResult, onError});
}

void PersistManager::onCloudAnswer(const std::string* document) {
    cloudRetries.Stop();
    isLoadingCloud = false;
    // Set even when the cloud holds nothing usable, because persistData uploads only after this.
    // Otherwise a player with an empty cloud would not get a first upload from there.
    LoadedFromPersistedCloud = true;

    // A bad document in the cloud says nothing about the local one. Were saving blocked, the next save would first
    // load the older local document over the running game.
    const Reading reading = document ? readDocument(*document, Source::Cloud) : Reading::Unreadable;
    if (reading != Reading::Unreadable)
        loadedFromPersisted = true;

    if (reading == Reading::Read) {
        OnLoadFromPersistedDataCloudComplete.Run();
        OnLoadFromPersistedDataCloudCompleteNoNull.Raise();
        return Log::LogMessage("PersistManager:nimbrelOnGetUserDataResult success.");
    }
    Log::LogMessage("PersistManager: Not raising OnLoadFromPersistedDataCloudComplete");
    // A refused, unreadable or absent document raises no event of its own and leaves only the log
    // line.
    if (reading == Reading::NotNewer)
        OnLoadFromPersistedDataCloudAuthoritativeValueTooLow.Raise();
}

void PersistManager::onCloudLoadError(const ServiceError& error, bool wasRetry) {
    Log::LogMessage("PersistManager:nimbrelOnErrorGetUserData error:" + error.Message);
    if (error.NeedsNewLogin()) {
        cloudRetries.Stop(); // asking again with a lapsed login could only fail again
        isLoadingCloud = false;
        return askPortalForNewLogin();
    }
    // A failed retry starts nothing, as the routine that sent it is still going through its
    // pauses; another routine here would multiply the requests.
    if (!wasRetry) {
        cloudRetries.Stop();
        cloudRetries = StartRoutine(retryLoadFromPersistedDataCloud());
    }
    OnLoadFromPersistedDataCloudFailure.Raise();
}

Routine PersistManager::retryLoadFromPersistedDataCloud() {
    for (const int seconds : RetrySeconds) {
        Log::LogMessage(Format("PersistManager: retryLoadFromPersistedDataCloud - retrying in {}", seconds));
        co_await Wait(seconds);
        Log::LogMessage("PersistManager: retryLoadFromPersistedDataCloud - retrying now");
        co_await requestFromCloud(true);
        if (!isLoadingCloud) // logged out meanwhile: the load is over
            co_return;
    }
    isLoadingCloud = false;
}

} // namespace Ravelnor::Utilities
