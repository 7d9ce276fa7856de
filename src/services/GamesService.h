#pragma once

#include "services/Reply.h"

namespace Ravelnor::Services {

/// The phone's games service: who the player is, their scores and their achievements.
class GamesService {
public:
    struct Configuration {
        std::string OAuthScope;
        bool RequestServerAuthCode = false;
        bool ForceTokenRefresh = false;
        bool DebugLogging = false;
    };

    virtual ~GamesService() = default;

    static GamesService& Current();

    virtual void Configure(const Configuration& configuration) = 0;

    virtual bool IsAuthenticated() const = 0;
    virtual void Authenticate(Reply<> reply) = 0;
    virtual void SignOut() = 0;

    /// Empty while signed out.
    virtual std::string PlayerId() const = 0;

    /// What a backend takes as proof of the sign-in; a secret. Empty unless the configuration asked for one.
    virtual std::string ServerAuthCode() const = 0;

    /// Reports are sent and forgotten, and dropped while signed out. A progress of 100 unlocks an achievement.
    virtual void ReportScore(std::int64_t score, std::string leaderboardId) = 0;
    virtual void ReportProgress(std::string achievementId, double progress) = 0;

    virtual void ShowLeaderboard() = 0;
};

} // namespace Ravelnor::Services
