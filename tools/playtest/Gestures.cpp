/*
 * Plays finger and mouse gestures by feeding the current pointer and running frames of the game in
 * between. Each step is followed by at least one frame before the next, so the game can react to
 * it; a wheel turn needs just one.
 */
#include "playtest/Gestures.h"

#include "engine/canvas/Pointer.h"
#include "playtest/Playthrough.h"

namespace Ravelnor::Playtest {

namespace {

constexpr int DragFrames = 12;
// A third of a drag's frames, so the same distance is covered three times as fast.
constexpr int FlingFrames = 4;
constexpr double RestSeconds = 0.25;

/// Moves a finger that is down in even steps, a frame each.
void slide(Playthrough& game, Vec2 from, Vec2 to, int frames) {
    // Starts at 1 because the finger is already at the first point; the last step lands on the
    // target exactly.
    for (int frame = 1; frame <= frames; ++frame) {
        Pointer::Current().Move(Lerp(from, to, static_cast<float>(frame) / frames));
        game.Frame();
    }
}

} // namespace

void Tap(Playthrough& game, Vec2 point) {
    Pointer::Current().Down(point);
    game.Frame();
    Pointer::Current().Up(point);
    game.Frame();
}

void Hold(Playthrough& game, Vec2 point, double seconds) {
    Pointer::Current().Down(point);
    game.Frame();
    game.Play(seconds);
    Pointer::Current().Up(point);
    game.Frame();
}

void Drag(Playthrough& game, Vec2 from, Vec2 to) {
    Pointer::Current().Down(from);
    game.Frame();
    slide(game, from, to, DragFrames);
    // The finger rests while still down, which is what sets a drag apart from a fling.
    game.Play(RestSeconds);
    Pointer::Current().Up(to);
    game.Frame();
}

void Fling(Playthrough& game, Vec2 from, Vec2 to) {
    Pointer::Current().Down(from);
    game.Frame();
    slide(game, from, to, FlingFrames);
    Pointer::Current().Up(to);
    game.Frame();
}

void CancelledPress(Playthrough& game, Vec2 point) {
    Pointer::Current().Down(point);
    game.Frame();
    Pointer::Current().Cancel();
    game.Frame();
}

void TurnWheel(Playthrough& game, Vec2 point, float notches) {
    // Puts the pointer over the point before the wheel turns there.
    Pointer::Current().Move(point);
    Pointer::Current().Wheel(point, notches);
    game.Frame();
}

} // namespace Ravelnor::Playtest
