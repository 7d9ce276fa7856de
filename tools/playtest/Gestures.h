#pragma once

#include "engine/core/Vec2.h"

namespace Ravelnor::Playtest {

class Playthrough;

// A finger on the screen, through the same door as a host's. Each takes a few frames.

void Tap(Playthrough& game, Engine::Vec2 point);

/// The finger comes to rest before it lifts, so nothing is flung.
void Drag(Playthrough& game, Engine::Vec2 from, Engine::Vec2 to);

} // namespace Ravelnor::Playtest
