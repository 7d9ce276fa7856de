#pragma once

#include "services/Literal.h"
#include "services/Reply.h"

#include <map>
#include <optional>

namespace Ravelnor::Services {

/// What a player logs in to the cloud with. The proof is a secret: it is never logged, shown or stored.
struct LoginRequest {
    enum class Account { PlatformGames, GameCenter, Portal };

    Account With = Account::PlatformGames;
    std::string UserId = {}; ///< the Game Center player id, or the portal's user id
    std::string Proof = {};  ///< the server authorisation code, or the portal's ticket
    std::string TitleId = {};
    bool CreateAccount = true;
};

struct StatisticUpdate {
    std::string Name;
    int Value = 0;
};

/// The client of the cloud backend, which keeps each player's data, statistics, events and virtual currencies.
/// Requests are independent, and their answers may come in any order.
class CloudBackend {
public:
    using PlayerData = std::map<std::string, std::string>;
    using Balances = std::map<std::string, int>;

    virtual ~CloudBackend() = default;

    static CloudBackend& Current();

    /// For a login request that names none.
    std::string TitleId;

    virtual bool IsLoggedIn() const = 0;

    /// Answers with the player's backend id.
    virtual void Login(const LoginRequest& request, Reply<std::string> reply) = 0;

    virtual void UpdatePlayerData(std::string key, std::string value, Reply<> reply) = 0;

    /// Keys that the player does not have are left out of the answer.
    virtual void GetPlayerData(std::vector<std::string> keys, Reply<PlayerData> reply) = 0;

    virtual void UpdatePlayerStatistics(std::vector<StatisticUpdate> updates, Reply<> reply) = 0;
    virtual void WritePlayerEvent(std::string name, Parameters body, DateTime timeStamp) = 0;

    /// Answers with the balances by currency code, if the player has any.
    virtual void GetPlayerInventory(Reply<std::optional<Balances>> reply) = 0;
    virtual void SubtractVirtualCurrency(std::string code, int amount, Reply<> reply) = 0;
};

} // namespace Ravelnor::Services
