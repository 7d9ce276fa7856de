/*
 * Moves a script through time, by playing on, leaving the game, restarting it or changing the
 * device's clock. The amounts are in seconds and go to the shared Playthrough, so each command
 * starts from the time the last one left.
 */
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

namespace Ravelnor::Playtest {

namespace {

void wait(Playthrough& game, const Arguments& arguments) {
    game.Play(arguments[0].Number());
}

void away(Playthrough& game, const Arguments& arguments) {
    game.Away(arguments[0].Number());
}

void restart(Playthrough& game, const Arguments& arguments) {
    // Without an argument no time passes between the quit and the new start.
    game.Restart(arguments.empty() ? 0 : arguments[0].Number());
}

// The player sets the device's clock, which the game only notices when it next looks at it.
void clock(Playthrough& game, const Arguments& arguments) {
    // Checked before anything changes, so a wrong word leaves the clock and the game as they were.
    if (arguments[0].Text != "back" && arguments[0].Text != "on")
        throw std::runtime_error("the clock is set \"back\" or \"on\"");
    // "back" 60 becomes -60, "on" 60 stays 60.
    const double seconds = arguments[0].Text == "back" ? -arguments[1].Number() : arguments[1].Number();
    if (arguments.size() < 3)
        return game.MoveClock(seconds);
    // The move comes between Close and Start, so the running game can't see the clock jump.
    game.Close();
    game.MoveClock(seconds);
    game.Start();
}

} // namespace

Commands TimeCommands() {
    constexpr auto Amount = Parameter::Kind::Amount;
    return {
        {"wait", {{"SECONDS", Amount}}, "plays on", wait},
        {"away", {{"SECONDS", Amount}}, "pause, the clock moves on, resume (a browser only stops its frames)", away},
        {"restart",
         {{"SECONDS", Amount, true}},
         "pause, quit, the clock moves on, a new start on the same data",
         restart},
        {"clock",
         {{"back|on"}, {"SECONDS", Amount}, {"closed", Parameter::Kind::Keyword, true}},
         "the device's clock is set back or on, while the game plays or, with closed, while it is closed",
         clock},
    };
}

} // namespace Ravelnor::Playtest
