/*
 * Runs the endless routines that set the game's speed, count the time played, notice gaps in the
 * running game and tell when the player is idle. The speed loop picks up the multiplier that
 * adjustEarlyGameSpeedMultiplier leaves in a field. A hidden tab and throttling both end in
 * markPause, called with the time at which the gap began, before the absence is handled.
 */
#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/director/GameManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

namespace {

constexpr float SpeedCheckSeconds = 0.3f;
/// By the number of heroes ever recruited. With more, the game runs at its normal speed.
constexpr std::array EarlyGameSpeeds{1.0f, 1.18f, 1.15f, 1.12f, 1.12f};

constexpr int IdleCheckSeconds = 10;
constexpr int IdleAfterSeconds = 120;
constexpr double HiddenTabSeconds = 5 * 60;

double bonusGameSpeed() {
    return ConstantsManager::Instance()->BonusGameSpeed->StatGlobal().ValueComputedGlobal();
}

} // namespace

Routine GameManager::monitorGameSpeed() {
    for (;;) {
        const double bonus = bonusGameSpeed();
        // The first factor that is not 1 wins, and they do not multiply: with gameSpeed 1 and a
        // bonus of 1.5 the scale is 1.5, whatever the early multiplier holds.
        Time::SetScale(gameSpeed != 1 ? gameSpeed : bonus != 1 ? static_cast<float>(bonus) : earlyGameSpeedMultiplier);
        co_await WaitRealTime(SpeedCheckSeconds);
    }
}

void GameManager::adjustEarlyGameSpeedMultiplier() {
    const auto recruited =
        std::count_if(Heroes.begin(), Heroes.end(), [](const auto& hero) { return hero->HasBeenActive; });
    // Two recruited heroes give 1.15; five or more are past the table's end and give 1.
    earlyGameSpeedMultiplier = recruited < Count(EarlyGameSpeeds) ? At(EarlyGameSpeeds, recruited) : 1;
}

Routine GameManager::monitorTimePlayedRealTime() {
    for (;;) {
        co_await WaitRealTime(1);
        ++TimePlayedRealTime;
        ++TimePlayedRealTimeThisReset;
    }
}

Routine GameManager::monitorTimePlayedGameTime() {
    for (;;) {
        co_await Wait(1);
        const DateTime now = Time::UtcNow();
        const DateTime lastTick = std::exchange(lastTimeMonitorGameTimeRealTimeTick, now);
        // A browser says nothing when it hides a tab. The frames just stop.
        if (IsBrowserEdition() && lastTick.IsSet() && now.SecondsSince(lastTick) > HiddenTabSeconds) {
            throttling.Restart(now); // or it would pay for the same gap
            markPause(lastTick);
            ProcessApplicationPause(false);
        }
        ++TimePlayedGameTime;
        ++TimePlayedGameTimeThisReset;
    }
}

Routine GameManager::monitorForThrottling() {
    throttling.Restart(Time::UtcNow());
    for (;;) {
        co_await Wait(ThrottlingCheck::IntervalSeconds);
        const DateTime now = Time::UtcNow();
        if (const int lost = throttling.Check(now, static_cast<float>(bonusGameSpeed())); lost > 0) {
            // The pause is dated back by the lost time: 40 lost seconds put its start 40 seconds
            // before now.
            markPause(now.AddSeconds(-lost));
            catchUpOnAbsence(false);
        }
    }
}

Routine GameManager::monitorForIdle() {
    for (;;) {
        co_await WaitRealTime(IdleCheckSeconds);
        LastPlayerAction += IdleCheckSeconds;
        // In steps of ten, 120 is not yet over the limit, so a quiet player turns idle on the 13th
        // check, at 130. The event is raised again on later checks for as long as no action resets
        // the count.
        if (LastPlayerAction > IdleAfterSeconds) {
            IsIdle = true;
            OnIsIdleChanged.Raise(*this, true);
        }
    }
}

void GameManager::PlayerTookAction() {
    if (std::exchange(IsIdle, false))
        OnIsIdleChanged.Raise(*this, false);
    LastPlayerAction = 0;
}

} // namespace Ravelnor::CurrentGame
