/*
 * Stands in for a video with a countdown. Show stores the viewer's reply and starts the clock, Run
 * counts it down, and Close sends the result. The countdown reaching zero does not end the video:
 * it counts as showing until Close is called.
 */
#include "services/local/LocalAds.h"

#include "engine/core/Time.h"
#include "services/local/Network.h"

namespace Ravelnor::Services {

void LocalAds::Initialize(std::string gameId, bool /*testMode*/) {
    Network::Current().Send(Request::InitializeAds, Reply<>(),
                            [this, hasId = !gameId.empty()] { return [this, hasId] { isInitialized = hasId; }; });
}

bool LocalAds::Show(std::string_view /*placementId*/, Reply<ShowResult> reply) {
    if (!ContentIsVideo)
        return false;
    Network::Current().Send(Request::ShowAd, reply, [this, reply] {
        if (IsShowing())
            throw Refusal(ServiceError::InvalidRequest, "Another video is showing.");
        viewer = reply;
        secondsLeft = VideoSeconds;
        return nullptr;
    });
    return true;
}

void LocalAds::Close() {
    // Closed after 3 of the 5 seconds, 2 are left and the result is Skipped.
    const ShowResult result = secondsLeft > 0 ? ShowResult::Skipped : ShowResult::Finished;
    // Taking the viewer out first means that a second Close sends nothing and that the reply finds
    // no video showing.
    if (const auto reply = std::exchange(viewer, std::nullopt))
        Network::Current().Post([reply, result] { reply->Succeed(result); });
}

void LocalAds::Run(Phase phase) {
    if (phase == Phase::Services)
        secondsLeft = std::max(0.0, secondsLeft - Time::UnscaledDelta());
}

} // namespace Ravelnor::Services
