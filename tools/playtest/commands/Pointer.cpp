#include "playtest/Command.h"
#include "playtest/Gestures.h"
#include "playtest/OnScreen.h"

#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

void tap(Playthrough& game, const Arguments& arguments) {
    Tap(game, OnScreen::Reach(arguments[0]));
}

void drag(Playthrough& game, const Arguments& arguments) {
    // Scrolling to either can move the other, so the first is looked for again.
    OnScreen::Reach(arguments[0]);
    const Vec2 to = OnScreen::Reach(arguments[1]);
    const Vec2 from = OnScreen::Reach(arguments[0]);
    if (Distance(OnScreen::Reach(arguments[1]), to) > 1)
        throw std::runtime_error("the two are not in view together");
    Drag(game, from, to);
}

} // namespace

Commands PointerCommands() {
    return {
        {"tap",
         {{"\"TEXT\"|NAME"}},
         "scrolls to the label with that text, or the object with that name or path, and presses it",
         tap},
        {"drag", {{"NAME"}, {"NAME"}}, "drags one onto the other", drag},
    };
}

} // namespace Ravelnor::Playtest
