/*
 * Counts a duration down in a routine and moves that count into and out of a saved record. A start
 * launches the routine, which takes steps off timeLeft and ends by raising OnElapsed unless the
 * timer was killed meanwhile. After time in the background or a load, catchUp works from startTime
 * and the clock instead of from steps. Both ways share timeLeft, startTime, DefaultDuration and
 * RepeatTimes. Loading first copies the record into these fields, then catches up, and leaves
 * restarts and events to steps that run after the load.
 */
#include "framework/utilities/Timer.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/Rounding.h"

namespace Ravelnor::Utilities {

void TimerPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    // The digits are the member names in the saved record, so renumbering them would put values of
    // an existing save into other fields.
    members("0", TimeLeft)("1", IsPaused)("2", IsKilled)("3", HasStarted);
    members("4", TimerInstance)("5", StartTime)("6", RepeatTimes)("7", DefaultDuration);
}

void Timer::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("defaultDuration", DefaultDuration)("timeLeft", timeLeft)("timeTickRate", TimeTickRate);
    fields("repeatTimes", RepeatTimes)("runsOffline", RunsOffline)("useScaledTime", UseScaledTime);
    fields.Copied(DefaultDefaultDuration);
}

void Timer::OnCreated() {
    if (DefaultDuration == 0)
        Log::LogWarning("Timer(" + Name() + ") Warning: DefaultDuration not set.");
    rememberAuthoredPeriod();
}

void Timer::rememberAuthoredPeriod() {
    // Zero stands for "not remembered yet". The first period found is kept, so later starts and
    // loads, which may change DefaultDuration, cannot replace it.
    if (DefaultDefaultDuration == 0)
        DefaultDefaultDuration = DefaultDuration;
}

void Timer::OverridePeriod(float seconds) {
    rememberAuthoredPeriod();
    // Read before the next line overwrites it. The first authored period survives repeated
    // overrides: with 30 authored, overriding to 20 and then 10 still leaves 30 here.
    replacedPeriod = AuthoredPeriod();
    DefaultDuration = DefaultDefaultDuration = seconds;
}

void Timer::SetTimeLeft(float seconds) {
    if (seconds > std::exchange(timeLeft, seconds))
        OnTimeLeftExtended.Raise(*this);
}

void Timer::KillTimer(bool simulateElapsed) {
    // The routine is not stopped here. When its wait ends, count sees this flag and leaves without
    // calling finish, so no second end is reported.
    isKilled = true;
    IsPaused = false;
    HasStarted = false;
    (simulateElapsed ? OnElapsed : OnKilled).Raise(*this);
}

void Timer::start(float seconds, bool paused) {
    // A loaded timer has HasStarted set before its deferred start, so resuming with 12 of 60
    // seconds left does not turn 12 into the period.
    if (!HasStarted) {
        DefaultDuration = seconds;
        startTime = Time::UtcNow();
    }
    OnStarted.Raise(*this);

    HasStarted = true;
    timerInstance = ToInt(timerInstance + 1.0);
    isKilled = false;
    IsPaused = paused;
    timeLeft = seconds;
    // Two routines would both take steps off the same timeLeft.
    counting.Stop();
    counting = StartRoutine(count());
}

float Timer::stepSeconds() const {
    return TimeTickRate == Utilities::TimeTickRate::EverySecond ? 1 : 0.1f;
}

Routine Timer::count() {
    do {
        // The last wait is cut to what remains: 2.5 seconds in one-second steps wait 1, 1 and 0.5.
        // While paused, the loop keeps waiting but takes nothing off.
        const float seconds = std::min(timeLeft, stepSeconds());
        const Delay step = UseScaledTime ? Wait(seconds) : WaitRealTime(seconds);
        co_await step;
        if (!IsPaused && !isKilled) {
            timeLeft = timeLeft < stepSeconds() ? 0 : timeLeft - stepSeconds();
            OnTick.Raise(*this);
        }
    } while (timeLeft > 0 && !isKilled);

    if (!isKilled)
        finish();
}

void Timer::finish() {
    // Cleared before the event, so a handler that starts the timer again gets a new period and
    // start time. The repeat below is then left unspent.
    HasStarted = false;
    OnElapsed.Raise(*this);
    if (RepeatTimes > 0 && !HasStarted && !isKilled) {
        --RepeatTimes;
        Log::LogMessage("Start from repeat");
    }
}

void Timer::AdjustForOfflineTime() {
    if (!HasStarted)
        return;
    if (const auto elapsed = catchUp())
        OnElapsedOffline.Raise(*this, elapsed->Times, elapsed->Start, elapsed->End);
}

/// Brings the count up to the present. It is complete before anyone hears of it, so a handler can start it afresh.
std::optional<Timer::ElapsedPeriods> Timer::catchUp() {
    const DateTime now = Time::UtcNow();
    const double secondsGone = now.SecondsSince(startTime);
    if (secondsGone < 0) {
        // The clock was set back, so how long the game was away is unknown. Counting from a start that now lies ahead
        // would add that much to the time left; the count goes on from where it was instead.
        startTime = now.AddSeconds(timeLeft - DefaultDuration);
        return std::nullopt;
    }
    if (secondsGone <= DefaultDuration) {
        // At least one second stays, so the ordinary count still ends the period and raises
        // OnElapsed. With 59.7 of 60 seconds gone, the result is 1, not 0.
        timeLeft = std::max(1.0f, static_cast<float>(std::trunc(DefaultDuration - secondsGone)));
        return std::nullopt;
    }

    // Built before startTime moves below, as Start and End describe the first period that ended.
    const ElapsedPeriods elapsed{spendPeriods(secondsGone), startTime, startTime.AddSeconds(DefaultDuration)};
    if (RepeatTimes == 0 || timeLeft == 0) {
        HasStarted = false;
        timeLeft = RepeatTimes == 0 ? 0 : DefaultDuration;
    } else {
        // Places the start so that the period minus the time since then equals timeLeft: with 45
        // of 60 seconds left, it lies 15 seconds before now.
        startTime = now.AddSeconds(timeLeft - DefaultDuration);
    }
    return elapsed;
}

/// How many periods have gone by. A repeating timer pays for them with its repeats and moves on into the present one.
int Timer::spendPeriods(double secondsGone) {
    const bool hasPeriod = DefaultDuration > 0;
    double times = hasPeriod ? std::trunc(secondsGone / DefaultDuration) : 1;
    if (RepeatTimes >= 1) {
        const float remainder = hasPeriod ? static_cast<float>(std::fmod(std::trunc(secondsGone), DefaultDuration)) : 0;
        if (timeLeft - remainder < 0)
            ++times;
        // The present period and the repeats left are the most that can count. With RepeatTimes at
        // 3 and ten periods gone, times becomes 4 and RepeatTimes 0.
        times = std::min(times, RepeatTimes + 1.0);
        RepeatTimes = std::max(0, ToInt(RepeatTimes - times));
        timeLeft = DefaultDuration - std::abs(timeLeft - remainder);
    }
    return ToInt(times);
}

std::unique_ptr<PersistableData> Timer::GetPersistableData() {
    auto record = NewRecord<TimerPersistableData>();
    record->TimeLeft = RoundForSave(timeLeft);
    record->IsPaused = IsPaused;
    record->IsKilled = isKilled;
    record->HasStarted = HasStarted;
    record->TimerInstance = timerInstance;
    record->StartTime = startTime.Ticks;
    record->RepeatTimes = RepeatTimes;
    record->DefaultDuration = RoundForSave(DefaultDuration);
    return record;
}

void Timer::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    rememberAuthoredPeriod();
    const auto record = RecordFrom<TimerPersistableData>(data, json);
    if (!record)
        return;

    // Makes the steps that an earlier load deferred stale. A record that could not be read returns
    // above and leaves them valid.
    ++loads;
    counting.Stop();
    const bool wasRunning = std::exchange(HasStarted, record->HasStarted);
    Id = record->Id;
    timeLeft = std::max(0.0f, record->TimeLeft);
    IsPaused = record->IsPaused;
    isKilled = record->IsKilled;
    timerInstance = record->TimerInstance;
    startTime.Ticks = std::clamp<std::int64_t>(record->StartTime, 0, DateTime::MaxTicks);
    RepeatTimes = record->RepeatTimes;

    if (record->HasStarted) {
        if (record->DefaultDuration > 0)
            DefaultDuration = record->DefaultDuration;
        if (RunsOffline)
            catchUpAfterLoad();
        if (isKilled)
            return;
        if (timeLeft > 0)
            return onceAfterThisLoad([this] { start(timeLeft, IsPaused); });
    }
    // Reached when the record was stopped or its time ran out while away. A count that ran before
    // the load then ends with OnKilled.
    if (wasRunning)
        KillTimer(false);
}

void Timer::catchUpAfterLoad() {
    const auto elapsed = catchUp();
    if (!elapsed)
        return;
    onceAfterThisLoad([this, elapsed] { OnElapsedOffline.Raise(*this, elapsed->Times, elapsed->Start, elapsed->End); });
    // The saved period was needed to count the time away. Once it has ended the authored one
    // returns: with 80 seconds left and 60 authored, the time left becomes 60.
    if (DefaultDuration != DefaultDefaultDuration) {
        DefaultDuration = DefaultDefaultDuration;
        timeLeft = std::min(timeLeft, DefaultDuration);
    }
}

/// The step goes into both lists, as either kind of load may be running. The one left behind must not pay the same
/// time away again, or restart a timer that a later document has stopped.
void Timer::onceAfterThisLoad(std::function<void()> step) {
    // Both list entries share this one function. Whichever runs first empties it before calling,
    // so the other finds nothing to do.
    const auto pending = std::make_shared<std::function<void()>>(std::move(step));
    PersistManager::Instance()->AddToBothLoadLists(*this, [this, pending, load = loads] {
        if (*pending && load == loads)
            std::exchange(*pending, nullptr)();
    });
}

} // namespace Ravelnor::Utilities
