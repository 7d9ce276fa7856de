/*
 * Converts the real time between checks into game time and gathers the excess while checks come
 * late; the first punctual check clears the sum.
 */
#include "game/director/ThrottlingCheck.h"

#include <utility>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double ToleranceSeconds = 0.2;
constexpr int MostSecondsForgiven = 180;

} // namespace

void ThrottlingCheck::Restart(DateTime now) {
    lastTimeMonitorThrottlingTick = now;
    monitoringThrottlingCountWrong = 0;
}

int ThrottlingCheck::Check(DateTime now, float gameSpeed) {
    // At speed 2, checks 4 real seconds apart span 8 game seconds, so 5 were lost.
    const double lost =
        now.SecondsSince(std::exchange(lastTimeMonitorThrottlingTick, now)) * gameSpeed - IntervalSeconds;
    if (lost >= ToleranceSeconds) {
        monitoringThrottlingCountWrong = ToInt(monitoringThrottlingCountWrong + lost);
        return 0;
    }
    const int gathered = std::exchange(monitoringThrottlingCountWrong, 0);
    // A sum of exactly 180 is still forgiven.
    return gathered > MostSecondsForgiven ? gathered : 0;
}

} // namespace Ravelnor::CurrentGame
