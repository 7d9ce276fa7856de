#include "playtest/Gestures.h"

#include "engine/canvas/Pointer.h"
#include "playtest/Playthrough.h"

namespace Ravelnor::Playtest {

namespace {

constexpr int DragFrames = 12;
constexpr double RestSeconds = 0.25;

} // namespace

void Tap(Playthrough& game, Vec2 point) {
    Pointer::Current().Down(point);
    game.Frame();
    Pointer::Current().Up(point);
    game.Frame();
}

void Drag(Playthrough& game, Vec2 from, Vec2 to) {
    Pointer::Current().Down(from);
    game.Frame();
    for (int frame = 1; frame <= DragFrames; ++frame) {
        Pointer::Current().Move(Lerp(from, to, static_cast<float>(frame) / DragFrames));
        game.Frame();
    }
    game.Play(RestSeconds);
    Pointer::Current().Up(to);
    game.Frame();
}

} // namespace Ravelnor::Playtest
