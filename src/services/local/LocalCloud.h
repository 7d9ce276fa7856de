#pragma once

#include "services/CloudBackend.h"
#include "services/local/CloudDocument.h"
#include "services/local/Network.h"

namespace Ravelnor::Services {

/// A cloud backend that lives in a CloudStorage. It checks a login with the games service or the portal that issued it.
///
/// A player has two documents. "player-<id>" holds "data" and "currencies", which an administrator grants by editing
/// it; "reports-<id>" holds "statistics" and the latest "events".
class LocalCloud : public System, public CloudBackend {
public:
    ~LocalCloud() override;

    bool IsLoggedIn() const override { return session.has_value(); }
    void Login(const LoginRequest& request, Reply<std::string> reply) override;
    void UpdatePlayerData(std::string key, std::string value, Reply<> reply) override;
    void GetPlayerData(std::vector<std::string> keys, Reply<PlayerData> reply) override;
    void UpdatePlayerStatistics(std::vector<StatisticUpdate> updates, Reply<> reply) override;
    void WritePlayerEvent(std::string name, Parameters body, DateTime timeStamp) override;
    void GetPlayerInventory(Reply<std::optional<Balances>> reply) override;
    void SubtractVirtualCurrency(std::string code, int amount, Reply<> reply) override;

    /// The administrator's side, for the player who is logged in. Events are lines of text, the oldest first.
    void Grant(const std::string& code, int amount);
    std::map<std::string, int> Statistics();
    std::vector<std::string> Events();

    void Run(Phase phase) override;

private:
    struct Session {
        CloudDocument Player;
        CloudDocument Reports;
    };

    const Session& requireSession() const;
    void writeReports();

    std::optional<Session> session;

    // Reports come with every level gained, so they are written in batches.
    std::map<std::string, int> newStatistics;
    std::vector<std::string> newEvents;
    double nextWriteTime = 0;

    // Used here so that it outlives this object, whose last act is to write to it.
    [[maybe_unused]] CloudStorage& storage = CloudStorage::Current();
};

} // namespace Ravelnor::Services
