#pragma once

#include "engine/core/Vec2.h"

namespace Ravelnor::Playtest {

class Playthrough;

// A finger on the screen, or the mouse, through the same door as a host's. Each takes a few frames.

void Tap(Playthrough& game, Engine::Vec2 point);

/// The finger stays down so long before it lifts.
void Hold(Playthrough& game, Engine::Vec2 point, double seconds);

/// The finger comes to rest before it lifts, so nothing is flung.
void Drag(Playthrough& game, Engine::Vec2 from, Engine::Vec2 to);

/// A quick swipe that lifts while it is still moving, so that a list coasts on.
void Fling(Playthrough& game, Engine::Vec2 from, Engine::Vec2 to);

/// A press that the host takes away before it ends, as when the window loses the pointer.
void CancelledPress(Playthrough& game, Engine::Vec2 point);

/// The mouse wheel, turned by so many notches toward the top of a list; negative ones go down.
void TurnWheel(Playthrough& game, Engine::Vec2 point, float notches);

} // namespace Ravelnor::Playtest
