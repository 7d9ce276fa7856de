#pragma once

#include "framework/utilities/PersistableObject.h"

namespace Ravelnor::Utilities {

RAVELNOR_ENUM(TimeTickRate, EverySecond = 0, TenTimesPerSecond = 1);

struct TimerPersistableData : PersistableData {
    float TimeLeft = 0;
    bool IsPaused = false;
    bool IsKilled = false;
    bool HasStarted = false;
    int TimerInstance = 0;
    std::int64_t StartTime = 0;
    int RepeatTimes = 0;
    float DefaultDuration = 0;

    void Describe(RecordMembers& members) override;
};

/// The one countdown of the game: cool-downs, durations, recharges. It counts in steps of game time or real time, saves
/// itself, and can catch up on the time that passed while the game was in the background or closed.
///
/// It never restarts by itself. An owner that repeats starts it again from OnElapsed, and RepeatTimes bounds how many
/// periods a catch-up may count.
class Timer : public PersistableObject {
public:
    /// The current period, in seconds. Starting a stopped timer replaces it.
    float DefaultDuration = 0;

    /// The authored period.
    float DefaultDefaultDuration = 0;

    Utilities::TimeTickRate TimeTickRate = Utilities::TimeTickRate::EverySecond;
    int RepeatTimes = 0;
    bool RunsOffline = false;
    bool UseScaledTime = true;
    bool IsPaused = false;
    bool HasStarted = false; ///< counting or paused

    Event<Timer&> OnTick;
    Event<Timer&> OnStarted; ///< before the new count is set
    Event<Timer&> OnElapsed;
    Event<Timer&> OnKilled;
    Event<Timer&> OnTimeLeftExtended;

    /// A catch-up found whole periods gone: how many, and when the first began and ended.
    Event<Timer&, int, DateTime, DateTime> OnElapsedOffline;

    void Describe(Fields& fields) override;

    float TimeLeft() const { return timeLeft; }
    void SetTimeLeft(float seconds);

    /// Gives this copy another period than its template has, and remembers that one.
    void OverridePeriod(float seconds);
    float AuthoredPeriod() const { return replacedPeriod != 0 ? replacedPeriod : DefaultDefaultDuration; }

    /// Counts down from here. A running timer keeps its period and start time.
    void StartTimer(float seconds) { start(seconds, false); }
    /// With the authored period, also when a manager starts it in its own set-up, before the timer was created.
    void StartTimer() {
        rememberAuthoredPeriod();
        StartTimer(DefaultDefaultDuration);
    }

    /// Stops it and raises OnElapsed or OnKilled. The time left stays as it is.
    void KillTimer(bool simulateElapsed);
    void PauseTimer(bool pause) { IsPaused = pause; }

    /// Catches up after the application was in the background.
    void AdjustForOfflineTime();

    void Initialize() override { IsInitialized = true; }
    std::unique_ptr<PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override;

protected:
    void OnCreated() override;

private:
    struct ElapsedPeriods {
        int Times;
        DateTime Start;
        DateTime End;
    };

    void start(float seconds, bool paused);
    Routine count();
    void finish();
    float stepSeconds() const;
    void rememberAuthoredPeriod();

    std::optional<ElapsedPeriods> catchUp();
    int spendPeriods(double secondsGone);
    void catchUpAfterLoad();
    void onceAfterThisLoad(std::function<void()> step);

    float timeLeft = 0;
    float replacedPeriod = 0;
    bool isKilled = false;
    int timerInstance = 0; // starts so far
    int loads = 0;
    DateTime startTime;
    RoutineHandle counting;
};

} // namespace Ravelnor::Utilities
