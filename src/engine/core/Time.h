#pragma once

#include "engine/core/DateTime.h"

/// The running game's time: the calendar, and the length of the current frame.
namespace Ravelnor::Engine::Time {

DateTime UtcNow();
DateTime LocalNow();

/// The local date and time at which the next local day begins.
DateTime NextLocalMidnight();

DateTime ToLocal(DateTime utc);
DateTime ToUtc(DateTime local);

/// How many seconds of game time pass in one of real time. A change counts from the next frame.
float Scale();
void SetScale(float scale);

/// The game time that this frame added.
float Delta();

/// The same before scaling: at most a third of a second, however long the frame took.
float UnscaledDelta();

} // namespace Ravelnor::Engine::Time
