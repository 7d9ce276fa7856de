/*
 * Keeps one player's id and best marks in a single cloud document, with a copy in memory for the
 * panel and for quick comparison. Authenticate fills the copy, and a non-empty player id is what
 * counts as being signed in. Reported scores and progress both go through improve, which only ever
 * raises a mark. SignOut clears the memory but not the document, so the next sign-in finds the
 * same player.
 */
#include "services/local/LocalGamesService.h"

#include "engine/core/Log.h"
#include "services/local/CloudDocument.h"
#include "services/local/Network.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Services {
namespace {

constexpr const char* DocumentName = "games-service";

} // namespace

void LocalGamesService::Authenticate(Reply<> reply) {
    Network::Current().Send(Request::Authenticate, reply, [this, reply] {
        Json stored;
        CloudDocument(DocumentName).Change([&](Json& player) {
            // Makes an id the first time only; emplace leaves an existing one as it is.
            player.emplace("playerId", NewToken());
            stored = player;
        });
        // The values are converted while the answer is being built, so one of the wrong type
        // throws before any member has changed.
        return [this, reply, id = stored["playerId"].get<std::string>(), best = stored.value("scores", Marks()),
                reached = stored.value("achievements", Marks())] {
            playerId = id;
            scores = best;
            achievements = reached;
            // An earlier code is kept unless the configuration asks for a fresh one at each
            // sign-in.
            if (configuration.RequestServerAuthCode && (serverAuthCode.empty() || configuration.ForceTokenRefresh))
                serverAuthCode = NewToken();
            if (configuration.DebugLogging)
                Log::LogMessage("LocalGamesService: signed in");
            reply.Succeed();
        };
    });
}

void LocalGamesService::SignOut() {
    playerId.clear();
    serverAuthCode.clear();
    scores.clear();
    achievements.clear();
}

void LocalGamesService::ReportScore(std::int64_t score, std::string leaderboardId) {
    Network::Current().Send(Request::ReportScore, Reply<>(), [this, score, leaderboardId] {
        // Without this check, a report made while signed out would put marks back into the maps
        // that SignOut empties.
        if (IsAuthenticated())
            improve(scores, "scores", leaderboardId, static_cast<double>(score));
        return nullptr;
    });
}

void LocalGamesService::ReportProgress(std::string achievementId, double progress) {
    Network::Current().Send(Request::ReportProgress, Reply<>(), [this, achievementId, progress] {
        if (IsAuthenticated())
            improve(achievements, "achievements", achievementId, progress);
        return nullptr;
    });
}

/// The game reports the same marks again and again. Only a better one is worth a write.
void LocalGamesService::improve(Marks& known, const char* section, const std::string& id, double mark) {
    if (known.contains(id) && known[id] >= mark)
        return;
    CloudDocument(DocumentName).Change([&](Json& player) {
        // With 100 known here, 150 stored by another device and 120 reported, the result is 150.
        // An id without a stored mark takes the reported one.
        mark = std::max(mark, player.value(section, Json::object()).value(id, mark)); // another device may be ahead
        player[section][id] = mark;
    });
    // Set only after the change has gone through, so a mark whose write threw is not taken for
    // known and can be reported again.
    known[id] = mark;
}

} // namespace Ravelnor::Services
