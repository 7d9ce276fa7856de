#pragma once

#include "engine/core/System.h"
#include "services/GamesService.h"

#include <map>

namespace Ravelnor::Services {

/// A games service with one player, whose id, best scores and achievements lie in the cloud's storage.
/// LeaderboardPanel shows the scores.
class LocalGamesService : public System, public GamesService {
public:
    using Marks = std::map<std::string, double>;

    /// The panel is up while this is set.
    bool IsShowingLeaderboard = false;

    void Configure(const Configuration& given) override { configuration = given; }
    bool IsAuthenticated() const override { return !playerId.empty(); }
    void Authenticate(Reply<> reply) override;
    void SignOut() override;
    std::string PlayerId() const override { return playerId; }
    std::string ServerAuthCode() const override { return serverAuthCode; }
    void ReportScore(std::int64_t score, std::string leaderboardId) override;
    void ReportProgress(std::string achievementId, double progress) override;
    void ShowLeaderboard() override { IsShowingLeaderboard = true; }

    /// The best of what was reported, by id. Empty while signed out.
    const Marks& Scores() const { return scores; }
    const Marks& Achievements() const { return achievements; }

private:
    static void improve(Marks& known, const char* section, const std::string& id, double mark);

    Configuration configuration;
    std::string playerId;
    std::string serverAuthCode;
    Marks scores;
    Marks achievements;
};

} // namespace Ravelnor::Services
