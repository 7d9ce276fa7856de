#pragma once

#include <chrono>

namespace Ravelnor::Hosts {

/// Measures the time between frames, and sleeps away what a frame leaves of it.
class FramePacer {
public:
    /// The seconds since the last call.
    double BeginFrame();

    /// Returns at once when waiting for the display has already used up the frame.
    void SleepUntilNextFrame(int framesPerSecond);

private:
    using Steady = std::chrono::steady_clock;

    Steady::time_point lastFrame = Steady::now();
    Steady::time_point due = lastFrame;
};

} // namespace Ravelnor::Hosts
