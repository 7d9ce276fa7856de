/*
 * Tests a countdown timer while it runs, while the player is away and across restarts of the game.
 * Play runs frames and so makes the timer tick, while advancing the calendar alone imitates time
 * spent away. Events are gathered as text, with offline reports given in seconds from a settable
 * origin. Saved states go through the timer's own JSON, and the manager's completion lists are run
 * by hand to finish a load.
 */
#include "framework/utilities/Timer.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/utilities/PersistManager.h"
#include "support/GameTest.h"

namespace Ravelnor::Utilities {
namespace {

class TimerTest : public GameTest {
protected:
    TimerTest() { boot(); }

    /// A timer with an authored period of a minute.
    void boot() {
        Make<PersistManager>();
        timer = Stage().Create("Timer").Add<Timer>([](Timer& made) {
            made.DefaultDuration = 60;
            made.RunsOffline = true;
        });
        // Ticks are counted apart so that they do not crowd the event text.
        timer->OnTick.Add(*timer, [this] { ++ticks; });
        timer->OnStarted.Add(*timer, [this] { events += "started "; });
        timer->OnElapsed.Add(*timer, [this] { events += "elapsed "; });
        timer->OnKilled.Add(*timer, [this] { events += "killed "; });
        timer->OnTimeLeftExtended.Add(*timer, [this] { events += "extended "; });
        timer->OnElapsedOffline.Add(*timer, [this](Timer&, int times, DateTime start, DateTime end) {
            // Gives the number of elapses and the reported period in seconds from origin, which
            // must be set anew when the clock has moved between two checks.
            events += Format("offline {}x {}-{} ", times, start.SecondsSince(origin), end.SecondsSince(origin));
        });
    }
    std::string heard() { return std::exchange(events, {}); }

    std::string saved() { return RecordMembers::ToJson(*timer->GetPersistableData()); }
    // Does the manager's part: hands over the state, then runs the list that announces a finished
    // local load.
    void loadLocally(const std::string& json) {
        timer->LoadFromPersistedData(nullptr, json);
        PersistManager::Instance()->OnLoadFromPersistedDataComplete.Run();
    }
    // The state and RunsOffline are read before the old timer goes. RunsOffline is put back ahead
    // of the load because boot sets it to true, and it decides whether the absence counts.
    void restartAfter(double seconds) {
        const std::string json = saved();
        const bool runsOffline = timer->RunsOffline;
        Restart(seconds);
        boot();
        events.clear();
        timer->RunsOffline = runsOffline;
        loadLocally(json);
    }
    // Moves the calendar without running frames, so no ordinary ticks occur. A negative value sets
    // the clock back.
    void comeBackAfter(double seconds) {
        events.clear();
        Calendar.Advance(seconds);
        timer->AdjustForOfflineTime();
    }

    DateTime origin = Calendar.Now;
    Ref<Timer> timer;
    std::string events;
    int ticks = 0;
};

// A manager's set-up may start a timer of its own children, before their creation has run.
TEST_F(GameTest, AnAuthoredPeriodHoldsForAStartBeforeTheTimerIsCreated) {
    SceneObject& owner = Stage().Create("Owner", false);
    Timer& early = owner.Add<Timer>([](Timer& made) { made.DefaultDuration = 60; });
    early.StartTimer();
    // The later creation must neither change the period nor complain about the early start.
    EXPECT_EQ(early.DefaultDuration, 60);
    owner.SetActive(true);
    EXPECT_TRUE(Warnings.empty());
}

TEST_F(TimerTest, CountsInStepsAndDoesNotRestartOnARepeat) {
    timer->RepeatTimes = 2;
    timer->StartTimer(2.5f);
    Play(2.4);
    // Time is taken off in steps of one: after 2.4 two ticks have passed, 2.5 - 2 = 0.5. The third
    // tick ends the count and uses up one repeat, but does not start again.
    EXPECT_EQ(timer->TimeLeft(), 0.5f);
    Play(3);
    EXPECT_EQ(heard(), "started elapsed ");
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer->RepeatTimes, 1);
    EXPECT_FALSE(timer->HasStarted);

    // A period of zero still raises both events, by the next frame.
    timer->StartTimer(0);
    Frame();
    EXPECT_EQ(heard(), "started elapsed ");
}

TEST_F(TimerTest, FollowsGameSpeedUnlessInRealTime) {
    Time::SetScale(2);
    timer->TimeTickRate = TimeTickRate::TenTimesPerSecond;
    for (const bool scaled : {true, false}) {
        timer->UseScaledTime = scaled;
        timer->StartTimer(10);
        Play(2.02);
        // At double speed 2.02 counts as about 4, leaving 6; in real time it counts as 2, leaving
        // 8. The tolerance allows for adding up float steps of 0.1.
        EXPECT_NEAR(timer->TimeLeft(), scaled ? 6 : 8, 1e-3);
    }
}

TEST_F(TimerTest, RestartPauseExtendAndKill) {
    timer->StartTimer(10);
    Play(3.5);
    timer->StartTimer(5);
    Play(2.1);
    EXPECT_EQ(timer->TimeLeft(), 3);
    // The start from rest replaced the authored 60 by 10; the restart with 5 while running did not
    // change it.
    EXPECT_EQ(timer->DefaultDuration, 10);

    timer->PauseTimer(true);
    Play(5);
    // Raising 3 to 8 reports an extension, lowering 8 to 7 does not.
    timer->SetTimeLeft(8);
    timer->SetTimeLeft(7);
    // Killing with true raises elapsed in place of killed and leaves the remaining 7 untouched.
    timer->KillTimer(true);
    Play(2);
    EXPECT_EQ(heard(), "started started extended elapsed ");
    EXPECT_EQ(timer->TimeLeft(), 7);
}

TEST_F(TimerTest, CatchesUpOnResume) {
    // For {10, 4, 5, 35}: 4 finish the current period, the other 31 hold three more and 1 over, so
    // it elapses 4 times, has 9 left and 5 - 4 = 1 repeat. With 2 repeats, 1000 away is capped at
    // 1 + 2 = 3 elapses. The last row covers 8e9 periods and must stop at the largest int without
    // overflowing.
    const struct {
        float Period, Left;
        int Repeats;
        double Away;
        const char* Events;
        float LeftAfter;
        int RepeatsAfter;
    } cases[] = {
        {60, 60, 0, 59.4, "", 1, 0},
        {60, 30, 0, -100, "", 30, 0}, // a clock set back neither adds nor takes time
        {60, 60, 0, 150, "offline 2x 0-60 ", 0, 0},
        {10, 4, 5, 35, "offline 4x 0-10 ", 9, 1},
        {10, 10, 2, 1000, "offline 3x 0-10 ", 0, 0},
        {0, 0, 0, 35, "offline 1x 0-0 ", 0, 0},
        {0.5f, 0.5f, 2147483647, 4e9, "offline 2147483647x 0-0.5 ", 0, 0},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Away);
        origin = Calendar.Now;
        // A start while running would keep the old default period, so the timer is stopped first.
        // The events raised by this preparation are cleared in comeBackAfter.
        timer->KillTimer(false);
        timer->StartTimer(each.Period);
        timer->SetTimeLeft(each.Left);
        timer->RepeatTimes = each.Repeats;
        comeBackAfter(each.Away);
        EXPECT_EQ(heard(), each.Events);
        EXPECT_EQ(timer->TimeLeft(), each.LeftAfter);
        EXPECT_EQ(timer->RepeatTimes, each.RepeatsAfter);
        EXPECT_EQ(timer->HasStarted, each.LeftAfter > 0);
    }
}

TEST_F(TimerTest, AClockSetBackDoesNotLengthenTheCount) {
    timer->StartTimer();
    Play(10.1);
    comeBackAfter(-3600);
    EXPECT_EQ(timer->TimeLeft(), 50);
    // Counted from the clock as it was set back: the 20.5 away take 21 from 50. Measured from the
    // earlier, later-reading clock they would take nothing.
    comeBackAfter(20.5);
    EXPECT_EQ(timer->TimeLeft(), 29);

    restartAfter(-86400);
    Play(1.1);
    EXPECT_EQ(timer->TimeLeft(), 28);
    restartAfter(30);
    // Only the beginning is compared, since the reported times depend on the shifted clocks.
    EXPECT_TRUE(heard().starts_with("offline 1x "));
    EXPECT_FALSE(timer->HasStarted);
}

TEST_F(TimerTest, APeriodSpentAwayElapsesAgainOnlyIfNobodyRestartsTheTimer) {
    timer->StartTimer();
    comeBackAfter(61);
    Play(2);
    // The absence is reported first, and the ordinary elapsed follows on the next frames because
    // nobody restarted the timer.
    EXPECT_EQ(heard(), "offline 1x 0-60 elapsed ");

    origin = Calendar.Now;
    // Added after the recording handler, so the report comes before "started". The restart cancels
    // the pending elapsed, and 2.1 of play leave 58.
    timer->OnElapsedOffline.Add(*timer, [this] { timer->StartTimer(); });
    timer->StartTimer();
    comeBackAfter(61);
    Play(2.1);
    EXPECT_EQ(heard(), "offline 1x 0-60 started ");
    EXPECT_EQ(timer->TimeLeft(), 58);
}

TEST_F(TimerTest, GoesOnAfterARestartOfTheGame) {
    timer->StartTimer();
    // Members that hold their default are left out.
    EXPECT_EQ(saved(), R"({"0":60.0,"3":true,"4":1,"5":639081288000000000,"7":60.0})");
    restartAfter(20);
    Play(1.1);
    // 60 - 20 away - 1 tick = 39.
    EXPECT_EQ(timer->TimeLeft(), 39);

    // Neither the 1000 away nor the play afterwards may cost time, and the pause must be restored
    // too.
    timer->RunsOffline = false;
    timer->PauseTimer(true);
    restartAfter(1000);
    Play(2);
    EXPECT_EQ(heard(), "started ");
    EXPECT_EQ(timer->TimeLeft(), 39);
    EXPECT_TRUE(timer->IsPaused);
}

TEST_F(TimerTest, AnExtendedPeriodIsReportedOnceWithItsRealEnd) {
    timer->StartTimer(600);
    restartAfter(700);
    // The cloud's list runs after the local one; the state was already used, so there is no second
    // report.
    PersistManager::Instance()->OnLoadFromPersistedDataCloudComplete.Run();
    EXPECT_EQ(heard(), "offline 1x 0-600 ");
    // The 600 belonged to that one run; after the restart the authored 60 holds again.
    EXPECT_EQ(timer->DefaultDuration, 60);
}

TEST_F(TimerTest, ALaterLoadHoldsOverAnEarlierOne) {
    const std::string stopped = saved();
    timer->StartTimer();
    const std::string running = saved();
    events.clear();

    // Handed over but not yet completed when the next state arrives. The later, stopped state must
    // win, and the cloud's list must not bring this one back.
    timer->LoadFromPersistedData(nullptr, running);
    loadLocally(stopped);
    PersistManager::Instance()->OnLoadFromPersistedDataCloudComplete.Run();
    Play(2);
    EXPECT_EQ(heard(), "killed ");
    EXPECT_EQ(ticks, 0);

    timer->StartTimer();
    // Loading a running state into a running timer must replace the count; two counts would give 6
    // ticks.
    loadLocally(running);
    Play(3.1);
    EXPECT_EQ(ticks, 3); // one count, not two
}

} // namespace
} // namespace Ravelnor::Utilities
