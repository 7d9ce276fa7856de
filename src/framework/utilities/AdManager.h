#pragma once

#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::Services {
enum class ShowResult;
}

namespace Ravelnor::Utilities {

/// Offers videos that the player watches for a reward: from the ads service on a phone, and from the portal's page in
/// the browser edition. A caller asks AdIsAvailable, sets OnWatchedSuccessCallback, and calls ShowRewardVideo.
class AdManager : public MonoSingleton<AdManager> {
public:
    static constexpr std::string_view PlacementGameSpeed = "gamespeed";
    static constexpr std::string_view PlacementOffline = "offline";
    static constexpr std::string_view PlacementShards = "shards";

    /// The last known availability.
    bool AdsAvailable = false;

    /// A poll for an ad is running, or has given up for this run.
    bool IsPolling = false;

    /// Runs once, after the next video that is watched to its end.
    std::function<void()> OnWatchedSuccessCallback;

    Event<> OnWatchedStarted;
    Event<const std::string&> OnWatchedSuccess; ///< with the placement
    Event<> OnWatchedFailure;
    Event<> OnWatchedEnded; ///< once for every video, however it ends
    Event<> OnAdsAvailable;
    Event<> OnAdsUnavailable;

    void Init() override;

    /// On a phone, an answer of false starts a poll that raises OnAdsAvailable when there is one.
    bool AdIsAvailable(std::string_view placementId);
    void ShowRewardVideo(std::string_view placementId);

    void SetAdWatched(bool success, std::string placementId);
    void SetAdsAvailable(bool available);

    /// The same from the portal's page, as "true" or "false". Any other text changes nothing.
    void SetAdWatchedString(const std::string& text);
    void SetAdsAvailableString(const std::string& text);

protected:
    void OnPause(bool paused) override;

private:
    void showOnPhone();
    void onVideoEnded(Services::ShowResult result);
    Routine pollForAd(std::string placementId);

    std::string currentPlacementId;
    float defaultTimeScale = 1;
};

} // namespace Ravelnor::Utilities
