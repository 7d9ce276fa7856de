#pragma once

#include "services/Reply.h"

namespace Ravelnor::Services {

enum class ShowResult { Failed = 0, Skipped = 1, Finished = 2 };

/// The phone's service of videos that the player watches for a reward.
class RewardedAds {
public:
    virtual ~RewardedAds() = default;

    static RewardedAds& Current();

    virtual void Initialize(std::string gameId, bool testMode) = 0;
    virtual bool IsInitialized() const = 0;
    virtual bool IsReady(std::string_view placementId) const = 0;

    /// False, and no answer follows, when the placement's content is not a video that can be shown.
    virtual bool Show(std::string_view placementId, Reply<ShowResult> reply) = 0;
};

} // namespace Ravelnor::Services
