/*
 * Brings three sources of rewarded videos under one flow: the editor, where a video counts as
 * watched at once, the portal's page, which reports back as text, and the phone's ads service,
 * which reports through callbacks. Each reported end restores the default time scale and raises
 * OnWatchedEnded. Init has to run before a video is shown, since it takes that time scale and
 * subscribes to the page.
 */
#include "framework/utilities/AdManager.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/utilities/FlagText.h"
#include "framework/utilities/PlatformUtility.h"
#include "services/PortalPage.h"
#include "services/ProductSettings.h"
#include "services/RewardedAds.h"

namespace Ravelnor::Utilities {

using PlatformUtility::GetPlatform;
using Services::PortalPage;
using Services::RewardedAds;
using Services::ShowResult;

constexpr int MostPolls = 100;

void AdManager::Init() {
    OnAdsAvailable.Add(*this, [] { Log::LogMessage("AdManager OnAdsAvailable() raised."); });
    OnAdsUnavailable.Add(*this, [] { Log::LogMessage("AdManager OnAdsUnavailable() raised."); });
    PortalPage::Current().OnSetAdsAvailableString.Add(*this, &AdManager::SetAdsAvailableString);
    PortalPage::Current().OnSetAdWatchedString.Add(*this, &AdManager::SetAdWatchedString);
    // Whatever scale holds at this moment is the one that the end of a video and a pause go back
    // to.
    defaultTimeScale = Time::Scale();

    if (GetPlatform() == GamePlatform::Editor) {
        AdsAvailable = true;
    } else if (PlatformUtility::IsMobile()) {
        const auto& settings = Services::ProductSettings::Current();
        const bool isAndroid = GetPlatform() == GamePlatform::Android;
        RewardedAds::Current().Initialize(isAndroid ? settings.AdsGameIdAndroid : settings.AdsGameIdIOS,
                                          settings.AdsTestMode);
    }
}

bool AdManager::AdIsAvailable(std::string_view placementId) {
    // Here the stored flag is the answer: Init sets it in the editor, and SetAdsAvailable on a
    // word from the page.
    if (GetPlatform() == GamePlatform::Brastovane || GetPlatform() == GamePlatform::Editor)
        return AdsAvailable;
    if (!PlatformUtility::IsMobile())
        return false;
    AdsAvailable = RewardedAds::Current().IsInitialized() && RewardedAds::Current().IsReady(placementId);
    // The exchange tests and sets the flag in one step, so the poll's own calls of this method
    // start no second poll. The id is copied into a string because the routine may outlive the
    // text behind the view.
    if (!AdsAvailable && !std::exchange(IsPolling, true))
        StartRoutine(pollForAd(std::string(placementId)));
    return AdsAvailable;
}

Routine AdManager::pollForAd(std::string placementId) {
    // The first try comes before any wait. The waits then grow by one second each, 1 + 2 + 3 and
    // so on, which makes 5050 seconds over all 100 tries.
    for (int tries = 1; tries <= MostPolls; ++tries) {
        if (AdIsAvailable(placementId)) {
            // Cleared ahead of the event, so a handler that asks again and is told no can start a
            // new poll.
            IsPolling = false;
            OnAdsAvailable.Raise();
            co_return;
        }
        co_await Wait(tries);
    }
}

void AdManager::ShowRewardVideo(std::string_view placementId) {
    if (!AdIsAvailable(placementId))
        return Log::LogMessage(Format("AdManager: No ads available({})", EnumName(GetPlatform())));

    // Kept because neither the page's text nor the service's result names the placement when the
    // video ends.
    currentPlacementId = placementId;
    if (GetPlatform() == GamePlatform::Brastovane) {
        PortalPage::Current().ShowIncentivizedAd();
        return OnWatchedStarted.Raise();
    }
    // Game time stands still during the video. The portal's branch has returned before this and
    // leaves the scale alone.
    Time::SetScale(0);
    if (GetPlatform() == GamePlatform::Editor)
        SetAdWatched(true, currentPlacementId);
    else
        showOnPhone();
}

void AdManager::showOnPhone() {
    const bool isShowing = RewardedAds::Current().Show(
        currentPlacementId, {*this, [this](ShowResult result) { onVideoEnded(result); },
                             [this](const Services::ServiceError&) { onVideoEnded(ShowResult::Failed); }});
    // Raised whether or not the show began, so a refusal still gives listeners a start and then an
    // end.
    OnWatchedStarted.Raise();
    if (!isShowing) // whoever muted the sound waits for the end
        onVideoEnded(ShowResult::Failed);
}

void AdManager::onVideoEnded(ShowResult result) {
    if (result == ShowResult::Finished) {
        Log::LogMessage("AdManager: Ad completed");
        return SetAdWatched(true, currentPlacementId);
    }
    // A skipped or failed video leaves OnWatchedSuccessCallback set, and it waits for a later one.
    Log::LogMessage(result == ShowResult::Skipped ? "AdManager: Ad skipped" : "AdManager: Ad failed");
    Time::SetScale(defaultTimeScale);
    OnWatchedEnded.Raise();
}

// The placement is taken by value: callers pass currentPlacementId, which a handler that starts
// another video would overwrite while later handlers still read it.
void AdManager::SetAdWatched(bool success, std::string placementId) {
    Time::SetScale(defaultTimeScale);
    if (success)
        OnWatchedSuccess.Raise(placementId);
    else
        OnWatchedFailure.Raise();
    OnWatchedEnded.Raise();
    // The exchange empties the callback before running it, so the callback can set a new one for
    // the next video without losing it.
    if (success && OnWatchedSuccessCallback)
        std::exchange(OnWatchedSuccessCallback, nullptr)();
}

void AdManager::SetAdsAvailable(bool available) {
    AdsAvailable = available;
    (available ? OnAdsAvailable : OnAdsUnavailable).Raise();
}

void AdManager::SetAdWatchedString(const std::string& text) {
    if (const auto watched = ParseFlag(text))
        SetAdWatched(*watched, currentPlacementId);
}

void AdManager::SetAdsAvailableString(const std::string& text) {
    if (const auto available = ParseFlag(text))
        SetAdsAvailable(*available);
}

void AdManager::OnPause(bool paused) {
    if (paused)
        Time::SetScale(defaultTimeScale);
}

} // namespace Ravelnor::Utilities
