/*
 * Reads the calendar from the host's clock, and the scale and frame length from the current
 * Runtime, keeping nothing itself.
 */
#include "engine/core/Time.h"

#include "engine/core/Clock.h"
#include "engine/core/Runtime.h"

namespace Ravelnor::Engine::Time {

namespace {

const Clock& clock() {
    return Runtime::Current().GetHost().Calendar;
}

} // namespace

DateTime UtcNow() {
    return clock().UtcNow();
}

DateTime LocalNow() {
    return ToLocal(UtcNow());
}

DateTime NextLocalMidnight() {
    // The day is added to the local date, so the result is local time and needs ToUtc before it is
    // compared with UtcNow.
    return LocalNow().Date().AddDays(1);
}

DateTime ToLocal(DateTime utc) {
    return clock().ToLocal(utc);
}

DateTime ToUtc(DateTime local) {
    return clock().ToUtc(local);
}

float Scale() {
    return Runtime::Current().TimeScale;
}

void SetScale(float scale) {
    Runtime::Current().TimeScale = scale;
}

float Delta() {
    return static_cast<float>(Runtime::Current().Timing().GameDelta());
}

float UnscaledDelta() {
    return static_cast<float>(Runtime::Current().Timing().Step);
}

} // namespace Ravelnor::Engine::Time
