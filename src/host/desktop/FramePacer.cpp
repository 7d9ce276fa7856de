#include "host/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Ravelnor::Hosts {

namespace {

constexpr int UsualFrameRate = 60;

} // namespace

double FramePacer::BeginFrame() {
    const Steady::time_point before = std::exchange(lastFrame, Steady::now());
    return std::chrono::duration<double>(lastFrame - before).count();
}

void FramePacer::SleepUntilNextFrame(int framesPerSecond) {
    const auto period =
        Steady::duration(std::chrono::seconds(1)) / (framesPerSecond > 0 ? framesPerSecond : UsualFrameRate);
    // Counting from the last deadline keeps the rate exact; a stall is not made up for.
    due = std::max(due + period, Steady::now() - period);
    std::this_thread::sleep_until(due);
}

} // namespace Ravelnor::Hosts
