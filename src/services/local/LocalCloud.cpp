/*
 * Runs a cloud backend on top of two CloudDocuments per player. Each request goes to Network::Send
 * as a piece of work, which throws a Refusal or returns the answer to deliver, if there is one.
 * Login opens the session that the other requests need. Player data and currencies are written by
 * the request's own work, while statistics and events gather in memory until writeReports stores
 * them: from Run, at a login, before they are read back, and on destruction.
 */
#include "services/local/LocalCloud.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "services/GamesService.h"
#include "services/PageScript.h"

#include <nlohmann/json.hpp>

namespace Ravelnor::Services {
namespace {

constexpr std::size_t MostEventsKept = 200;
constexpr double SecondsBetweenReportWrites = 30;

/// Whom the request proves the player to be. Both phone editions are the one player of the games service.
std::string accountOf(const LoginRequest& request) {
    const GamesService& games = GamesService::Current();
    using Account = LoginRequest::Account;
    // An empty proof is ruled out first, as it would equal the code of a games service that has
    // not issued one.
    if (request.With == Account::PlatformGames && !request.Proof.empty() && request.Proof == games.ServerAuthCode())
        return "games " + games.PlayerId();
    if (request.With == Account::GameCenter && games.IsAuthenticated() && request.UserId == games.PlayerId())
        return "games " + games.PlayerId();
    // The prefix keeps a portal user apart from a games player who has the same id.
    if (request.With == Account::Portal && PageScript::Current().HasIssued(request.UserId, request.Proof))
        return "portal " + request.UserId;
    throw Refusal(ServiceError::InvalidCredentials, "The credentials are not valid.");
}

// A player without currencies, or without this one, has a balance of 0.
int balanceOf(const Json& player, const std::string& code) {
    return ToInt(player.value("currencies", Json::object()).value(code, 0.0));
}

Network::Answer done(const Reply<>& reply) {
    return [reply] { reply.Succeed(); };
}

} // namespace

LocalCloud::~LocalCloud() {
    writeReports();
}

const LocalCloud::Session& LocalCloud::requireSession() const {
    if (!session)
        throw Refusal(ServiceError::NotAuthenticated, "Nobody is logged in.");
    return *session;
}

void LocalCloud::Login(const LoginRequest& request, Reply<std::string> reply) {
    Network::Current().Send(Request::Login, reply, [this, request, reply] {
        const std::string& title = request.TitleId.empty() ? TitleId : request.TitleId;
        if (title.empty())
            throw Refusal(ServiceError::InvalidRequest, "The title id is not set.");
        // The title is part of the id, so one account has separate documents in each title.
        const std::string id = Fingerprint(title + " " + accountOf(request));
        const Session opened{CloudDocument("player-" + id), CloudDocument("reports-" + id)};
        opened.Player.Change([&](Json& player) {
            // A document that does not exist yet reads as empty. Throwing here leaves the change
            // unfinished, so a refused login creates no account.
            if (player.empty() && !request.CreateAccount)
                throw Refusal(ServiceError::InvalidCredentials, "There is no such account.");
            // Does nothing when "data" is already there, so a returning player keeps it.
            player.emplace("data", Json::object());
        });
        return [this, opened, reply, id] {
            // Must come before the session is replaced, or the previous player's waiting reports
            // would go into the new player's document.
            writeReports();
            session = opened;
            reply.Succeed(id);
        };
    });
}

void LocalCloud::UpdatePlayerData(std::string key, std::string value, Reply<> reply) {
    Network::Current().Send(Request::UpdatePlayerData, reply, [this, key, value, reply] {
        requireSession().Player.Change([&](Json& player) { player["data"][key] = value; });
        return done(reply);
    });
}

void LocalCloud::GetPlayerData(std::vector<std::string> keys, Reply<PlayerData> reply) {
    Network::Current().Send(Request::GetPlayerData, reply, [this, keys, reply] {
        const Json data = requireSession().Player.Read().value("data", Json::object());
        PlayerData found;
        // Keys that the player does not have are left out of the result rather than reported as
        // errors.
        for (const std::string& key : keys)
            if (data.contains(key))
                data[key].get_to(found[key]);
        return [reply, found] { reply.Succeed(found); };
    });
}

// Success here means that the values are queued, not yet stored. Of several values for one name in
// a batch, the last one counts.
void LocalCloud::UpdatePlayerStatistics(std::vector<StatisticUpdate> updates, Reply<> reply) {
    Network::Current().Send(Request::UpdatePlayerStatistics, reply, [this, updates, reply] {
        requireSession();
        for (const StatisticUpdate& update : updates)
            newStatistics[update.Name] = update.Value;
        return done(reply);
    });
}

void LocalCloud::WritePlayerEvent(std::string name, Parameters body, DateTime timeStamp) {
    const std::string event = timeStamp.ToString() + "Z " + name + " " + ObjectText(body);
    Network::Current().Send(Request::WritePlayerEvent, Reply<>(), [this, event] {
        requireSession();
        newEvents.push_back(event);
        return nullptr;
    });
}

void LocalCloud::GetPlayerInventory(Reply<std::optional<Balances>> reply) {
    Network::Current().Send(Request::GetPlayerInventory, reply, [this, reply] {
        const Json player = requireSession().Player.Read();
        // Stays unset when the player has no "currencies" at all, which differs from an empty set
        // of balances.
        std::optional<Balances> balances;
        if (player.contains("currencies")) {
            balances.emplace();
            for (const auto& currency : player["currencies"].items())
                (*balances)[currency.key()] = balanceOf(player, currency.key());
        }
        return [reply, balances] { reply.Succeed(balances); };
    });
}

void LocalCloud::SubtractVirtualCurrency(std::string code, int amount, Reply<> reply) {
    Network::Current().Send(Request::SubtractVirtualCurrency, reply, [this, code, amount, reply] {
        // The check and the subtraction share one change, so no other device can spend the same
        // balance in between. With 50 in hand, 30 leaves 20 and 60 is refused. An amount of zero
        // or less is refused too, since a negative one would add money.
        requireSession().Player.Change([&](Json& player) {
            const int balance = balanceOf(player, code);
            if (amount <= 0 || amount > balance)
                throw Refusal(ServiceError::InsufficientFunds, "The balance does not cover that amount.");
            player["currencies"][code] = balance - amount;
        });
        return done(reply);
    });
}

void LocalCloud::Grant(const std::string& code, int amount) {
    requireSession().Player.Change([&](Json& player) {
        // Added as doubles because an int sum past the range is undefined: 2147483647 + 1 is still
        // exact here.
        const int balance = ToInt(static_cast<double>(balanceOf(player, code)) + amount);
        player["currencies"][code] = balance;
    });
}

// Writes the waiting reports first, so that the stored figures include them. Throws a Refusal when
// nobody is logged in.
std::map<std::string, int> LocalCloud::Statistics() {
    writeReports();
    return requireSession().Reports.Read().value("statistics", Json::object());
}

std::vector<std::string> LocalCloud::Events() {
    writeReports();
    return requireSession().Reports.Read().value("events", Json::array());
}

// Uses real time, so pausing or slowing the game does not hold up the reports. After a write at
// second 100, the next is due at 130.
void LocalCloud::Run(Phase phase) {
    const double now = Runtime::Current().Timing().RealTime;
    if (phase == Phase::Services && now >= nextWriteTime) {
        nextWriteTime = now + SecondsBetweenReportWrites;
        writeReports();
    }
}

// Also called by the destructor, so a standard exception is logged here and goes no further. The
// batch is emptied whether or not it was stored, so a failed one is not tried again.
void LocalCloud::writeReports() {
    if (newStatistics.empty() && newEvents.empty())
        return;
    try {
        requireSession().Reports.Change([this](Json& reports) {
            for (const auto& statistic : newStatistics)
                reports["statistics"][statistic.first] = statistic.second;
            // Gives the array that is there, or a new empty one.
            Json& events = reports.emplace("events", Json::array()).first.value();
            for (const std::string& event : newEvents)
                events.push_back(event);
            // Drops the oldest first: 195 stored events and 10 new ones make 205, so the first 5
            // go.
            while (events.size() > MostEventsKept)
                events.erase(0);
        });
    } catch (const std::exception& problem) {
        Log::LogException("LocalCloud: reports were lost", problem);
    }
    newStatistics.clear();
    newEvents.clear();
}

} // namespace Ravelnor::Services
