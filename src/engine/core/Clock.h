#pragma once

#include "engine/core/DateTime.h"

#include <functional>

namespace Ravelnor::Engine {

/// The calendar clock and time zone that the host gives the game. Nothing else reads the system's clock.
class Clock {
public:
    virtual ~Clock() = default;

    virtual DateTime UtcNow() const = 0;

    /// How far local time is ahead of universal time at an instant.
    virtual int UtcOffsetSeconds(DateTime utc) const = 0;

    DateTime ToLocal(DateTime utc) const { return utc.AddSeconds(UtcOffsetSeconds(utc)); }

    /// A local time that a change of clocks repeats gives its first instant; one that it skips, the instant after.
    DateTime ToUtc(DateTime local) const;
};

/// The device's own clock and time zone.
class SystemClock : public Clock {
public:
    DateTime UtcNow() const override;
    int UtcOffsetSeconds(DateTime utc) const override;
};

/// A clock that moves only when it is told to, for tests and scripted play.
class SimulatedClock : public Clock {
public:
    DateTime Now = DateTime::From(2026, 3, 3, 10);
    std::function<int(DateTime utc)> Zone; ///< the offset in seconds; universal time when unset

    DateTime UtcNow() const override { return Now; }
    int UtcOffsetSeconds(DateTime utc) const override { return Zone ? Zone(utc) : 0; }
    void Advance(double seconds) { Now = Now.AddSeconds(seconds); }
};

} // namespace Ravelnor::Engine
