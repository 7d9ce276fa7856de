#pragma once

#include "engine/core/Random.h"
#include "engine/core/Vec2.h"
#include "playtest/OnScreen.h"
#include "playtest/Watchdog.h"

#include <deque>
#include <optional>
#include <string>

namespace Ravelnor::Playtest {

class Playthrough;

/// A player who does anything at all: presses whatever is on the screen and anywhere else, twice in a row or for
/// long, drags, swipes and turns the wheel, waits a moment or a while, puts the game away and closes it. After each
/// action the watchdog looks the game over, and now and then the monkey presses its way back to the hub, which must
/// always be possible.
///
/// Its choices come from a source of its own, seeded from the game's, so that a seed gives the same actions on the
/// same game again. A failure names the action, its number and the seed, with the actions before it.
class Monkey {
public:
    /// How often the way back to the hub is taken, in actions, and how many steps it may take: presses, or waits of
    /// a second where nothing leads back.
    static constexpr int LeaveEvery = 100;
    static constexpr int MostStepsToLeave = 15;

    Monkey(Playthrough& game, std::uint64_t seed);

    /// Does so many actions, and then goes back to the hub. Telling prints each action as it is done.
    void Play(int actions, bool telling);

private:
    enum class Act {
        Press,
        PressAnywhere,
        DoublePress,
        LongPress,
        Drag,
        Fling,
        Wheel,
        CancelledPress,
        ShortWait,
        LongWait,
        Away,
        Restart
    };

    Act choose();
    void act(Act act);
    void leaveToHub();
    void play(double seconds);
    std::string report(int number, int count, const std::exception& failure) const;

    std::optional<OnScreen::Target> somethingShown();
    Vec2 anywhere();
    /// Something shown, if there is anything, or else anywhere; and the words for it.
    std::pair<Vec2, std::string> somewhere();
    double between(double least, double most); ///< evenly on a scale of ratios, so that short ones are common
    std::string where(Vec2 point) const;

    Playthrough& game;
    Random chance;
    Watchdog watchdog;
    std::string doing;
    std::deque<std::string> done; // the last few
};

} // namespace Ravelnor::Playtest
