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
    game.Restart(arguments.empty() ? 0 : arguments[0].Number());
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
    };
}

} // namespace Ravelnor::Playtest
