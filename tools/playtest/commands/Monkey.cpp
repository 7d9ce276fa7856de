#include "playtest/Monkey.h"
#include "playtest/Command.h"
#include "playtest/Playthrough.h"

namespace Ravelnor::Playtest {

namespace {

// A second monkey in a script makes other choices than the first, and a replay of the script the same ones again.
constexpr std::uint64_t SeedStep = 0x9e3779b97f4a7c15;

void monkey(Playthrough& game, const Arguments& arguments) {
    static std::uint64_t monkeys = 0;
    Monkey(game, game.Seed() + SeedStep * monkeys++)
        .Play(static_cast<int>(arguments[0].Number()), arguments.size() > 1);
}

} // namespace

Commands MonkeyCommands() {
    return {
        {"monkey",
         {{"N", Parameter::Kind::Whole}, {"telling", Parameter::Kind::Keyword, true}},
         "N random actions: presses, drags, swipes, waits, time away and restarts; checks the game after each, and "
         "that "
         "the hub can be reached again; telling prints each",
         monkey},
    };
}

} // namespace Ravelnor::Playtest
