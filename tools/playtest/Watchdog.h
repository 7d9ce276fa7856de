#pragma once

#include <optional>
#include <utility>
#include <vector>

namespace Ravelnor::GameSystems {
class Leveler;
}
namespace Ravelnor::CurrentGame {
class Party;
}

namespace Ravelnor::Playtest {

class Playthrough;

/// Looks over the running game between a player's actions, and throws when it finds it broken: a balance or a
/// statistic that is not a number or below zero, or a game that has stopped going anywhere.
///
/// A battle is stuck when heroes have fought in it for ten minutes: from two hundred seconds on the enemies hit a
/// billion times harder, so one that lasts that long is one in which nobody is being hit. A battle may go on while the
/// party has no living hero, as after moving them all to the reserve: the enemies wait for the player to send heroes
/// in, and there must then be some to send. So may a battle whose enemies are immune to all that the party strikes
/// with, as on the boss stages of some ranges of levels, while they still hit the heroes and a hero whom they do not
/// stop waits in reserve: a party that has long outgrown the stage can outlast even the harder hits for hours, and the
/// fight waits for the player to send that hero in. The ten minutes then count from when the party could first strike,
/// and an enemy's blow is seen as a hero's HP lower than at the last check (late in a battle a heal gives back one
/// point, and every blow takes at least one). The game is stuck without a battle when none has been on for three
/// minutes of play while nothing waits for the player in front of the hub: between two battles there are only a few
/// seconds.
class Watchdog {
public:
    static constexpr double LongestBattleSeconds = 600;
    static constexpr double LongestLullSeconds = 180;

    explicit Watchdog(Playthrough& game);

    void Check();

private:
    void checkBalances() const;
    void checkBattle();
    /// Whether a hero has less HP than at the last check of this battle.
    bool wereHeroesHurt(const CurrentGame::Party& heroes);

    Playthrough& game;
    // In seconds of play
    double lastBusy;                           ///< when a battle was last seen on, or something in front of the hub
    std::optional<double> heroesFightingSince; ///< in this battle, without a break: it may have begun without them
    std::vector<std::pair<const GameSystems::Leveler*, double>> heroHealth; ///< at the last check of this battle
};

} // namespace Ravelnor::Playtest
