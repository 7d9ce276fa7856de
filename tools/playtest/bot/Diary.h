#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace Ravelnor::Playtest {

/// What the bot's play shows of the game's pacing, in seconds of play (time away not counted) and days of the
/// calendar. It is written as the bot goes, and read back as one report.
class Diary {
public:
    /// A stage at which the best stands still so long is a wall.
    static constexpr double WallSeconds = 300;

    /// The bot looked, at that time of play and on that day, and saw whether anything could be bought. Where the party
    /// stands and how many heroes it has are read from the game.
    void Look(double played, int day, bool canBuy);

    void Bought(double played);
    void Renewed(double played, bool isTrueDeath, int day);
    void Entered(double played, int day, const std::string& kind);

    nlohmann::ordered_json Report() const;

private:
    struct Run {
        double Start = 0;
        int Best = 0;
        double BestAt = 0;     ///< when the run first stood at its best
        int Target = 0;        ///< the best of the run before
        double TargetTime = 0; ///< how long that run took to reach its best
        std::optional<double> Regained;
    };

    /// The first run stands at its wall: its best, and the heroes in the party now.
    void markWall(const Run& run);

    double last = 0;
    std::optional<double> firstOffer;
    std::optional<double> firstPurchase;
    double lastOffer = 0;
    double longestEarlyGap = 0;
    double longestEarlyGapAt = 0;
    std::optional<double> stage50;
    std::optional<int> wall;
    std::optional<double> wallAt;
    int heroesBeforeWall = 0;
    int best = 0; ///< across every life
    std::vector<Run> runs{Run{}};
    std::vector<Run> finished;
    std::vector<std::pair<double, int>> bestOverTime;
    nlohmann::ordered_json days = nlohmann::ordered_json::object();
    std::optional<double> thousandFirst;
    std::optional<double> trueDeathAt;
    std::optional<double> thousandAgain;
    int purchases = 0;
};

} // namespace Ravelnor::Playtest
