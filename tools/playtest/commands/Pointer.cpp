/*
 * Turns two script commands into pointer gestures. Each argument is first resolved to something on
 * the screen, and only then does the gesture run on the points found.
 */
#include "playtest/Command.h"
#include "playtest/Gestures.h"
#include "playtest/OnScreen.h"

#include <stdexcept>

namespace Ravelnor::Playtest {

namespace {

void tap(Playthrough& game, const Arguments& arguments) {
    Tap(game, OnScreen::Reach(arguments[0]).Point);
}

void drag(Playthrough& game, const Arguments& arguments) {
    // Kept as an object, not a point: the second Reach can scroll the screen, which would leave an
    // earlier point pointing at something else.
    const Ref<SceneObject> dragged = OnScreen::Reach(arguments[0]).Object;
    const Vec2 to = OnScreen::Reach(arguments[1]).Point;
    const std::optional<Vec2> from = PointToPress(*dragged); // scrolling to the other may have moved it
    if (!from)
        throw std::runtime_error("the two are not in view together");
    Drag(game, *from, to);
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
