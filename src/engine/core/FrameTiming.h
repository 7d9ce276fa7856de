#pragma once

#include <algorithm>
#include <cstdint>

namespace Ravelnor::Engine {

/// How much time has passed since the game started, and how much of it in the current frame.
struct FrameTiming {
    /// A stall longer than this is not replayed: it counts as this much game time.
    static constexpr double LongestStep = 1.0 / 3;

    /// Durations are authored as floats, so ten tenths are a hair more than a second. That must not cost a frame.
    static constexpr double Tolerance = 1e-6;

    std::int64_t Frame = 0;
    double RealTime = 0;
    double GameTime = 0;
    double RealDelta = 0; ///< all that the frame took
    double Step = 0;      ///< the same, cut to LongestStep
    double Scale = 1;

    double GameDelta() const { return Step * Scale; }

    void Advance(double realSeconds, double scale) {
        ++Frame;
        RealDelta = realSeconds > 0 ? realSeconds : 0;
        Step = std::min(RealDelta, LongestStep);
        Scale = scale > 0 ? scale : 0;
        RealTime += RealDelta;
        GameTime += GameDelta();
    }
};

} // namespace Ravelnor::Engine
