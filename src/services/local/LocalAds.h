#pragma once

#include "engine/core/System.h"
#include "services/RewardedAds.h"

#include <optional>

namespace Ravelnor::Services {

/// Rewarded ads without an advertiser: the video is a short countdown in real time, which AdPanel shows.
class LocalAds : public System, public RewardedAds {
public:
    static constexpr double VideoSeconds = 5;

    /// Whether placements are ready, and whether their content is a video. Tests switch these off.
    bool HasContent = true;
    bool ContentIsVideo = true;

    void Initialize(std::string gameId, bool testMode) override;
    bool IsInitialized() const override { return isInitialized; }
    bool IsReady(std::string_view) const override { return isInitialized && HasContent && !IsShowing(); }
    bool Show(std::string_view placementId, Reply<ShowResult> reply) override;

    bool IsShowing() const { return viewer.has_value(); }
    double SecondsLeft() const { return secondsLeft; }

    /// Ends the video: as finished once the countdown has run out, and as skipped before that.
    void Close();

    void Run(Phase phase) override;

private:
    bool isInitialized = false;
    std::optional<Reply<ShowResult>> viewer;
    double secondsLeft = 0;
};

} // namespace Ravelnor::Services
