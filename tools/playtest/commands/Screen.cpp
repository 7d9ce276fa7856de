#include "playtest/Command.h"
#include "playtest/OnScreen.h"
#include "playtest/Playthrough.h"

#include <iostream>

namespace Ravelnor::Playtest {

namespace {

void expect(Playthrough&, const Arguments& arguments) {
    if (OnScreen::LabelsWith(arguments[0].Text).empty())
        throw std::runtime_error("no visible label contains that text");
}

void expectNo(Playthrough&, const Arguments& arguments) {
    if (const std::vector<ShownElement> labels = OnScreen::LabelsWith(arguments[0].Text); !labels.empty())
        throw std::runtime_error(labels.front().Object->Path() + " shows that text");
}

void screen(Playthrough&, const Arguments&) {
    std::cout << OnScreen::Listing();
}

void shot(Playthrough& game, const Arguments& arguments) {
    game.SaveScreenshot(arguments[0].Text);
}

} // namespace

Commands ScreenCommands() {
    return {
        {"expect", {{"\"TEXT\""}}, "some visible label contains the text", expect},
        {"expect-no", {{"\"TEXT\""}}, "none does", expectNo},
        {"screen", {}, "prints the visible labels and buttons with their paths and [left top width height]", screen},
        {"shot", {{"FILE.png"}}, "saves a screenshot", shot},
    };
}

} // namespace Ravelnor::Playtest
