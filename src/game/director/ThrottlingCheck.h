#pragma once

#include "engine/core/DateTime.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Notices when a browser slows the game down, by comparing the time between two checks with what it should have been,
/// and adds up what was lost until the game runs normally again.
class ThrottlingCheck {
public:
    /// The game time between two checks.
    static constexpr double IntervalSeconds = 3;

    /// Forgets what was lost, and measures from now.
    void Restart(DateTime now);
    /// The seconds to make up for: 0 until a long slow stretch has ended. Short ones are forgiven.
    int Check(DateTime now, float gameSpeed);

private:
    DateTime lastTimeMonitorThrottlingTick;
    int monitoringThrottlingCountWrong = 0;
};

} // namespace Ravelnor::CurrentGame
