/*
 * Checks when routines resume, in what order, and what ends them. The routines of Actor write
 * words to one shared trace, and a Farewell adds "~" when a routine's locals are destroyed, so the
 * trace shows both progress and endings. Frame advances the game by one step of the given length,
 * while Play covers a span of time.
 */
#include "support/GameTest.h"

#include "engine/core/Scheduler.h"
#include "engine/core/Time.h"

namespace Ravelnor {
namespace {

/// Writes to the trace when it goes out of scope.
struct Farewell {
    std::string& Trace;
    ~Farewell() { Trace += "~"; }
};

struct Actor : Component {
    std::string* Trace = nullptr;
    RoutineHandle Own;

    // The word is taken by value because the routine outlives the call that made it. With times at
    // 0 it ends without waiting at all.
    Routine Say(std::string word, Delay delay, int times = 1) {
        for (int i = 0; i < times; ++i) {
            co_await delay;
            *Trace += word;
        }
    }
    Routine Linger() {
        const Farewell farewell{*Trace};
        co_await Wait(1);
        *Trace += "woke";
    }
    Routine DoThenWait(std::function<void()> action) {
        const Farewell farewell{*Trace};
        // This first wait lets the caller store the handle before the action uses it.
        co_await WaitForNextFrame();
        action();
        *Trace += "on";
        co_await WaitForNextFrame();
        *Trace += "again";
    }
    Routine Nest() {
        co_await Say("now", Wait(1), 0);
        co_await Linger();
        *Trace += " after";
    }
    Routine Follow(RoutineHandle other) {
        co_await other;
        *Trace += " followed";
    }
    // Resumed by a frame of 0.3 seconds, this is 0.29 late. What it starts must be timed from
    // 0.01, due at 1.61, ahead of its own next wait at 1.66. Timed from 0.3 it would be due at
    // 1.9, and the words would change places.
    Routine StartAnotherLate() {
        co_await Wait(0.01);
        StartRoutine(Say("first ", Wait(1.6)));
        co_await Wait(1.65);
        *Trace += "second";
    }
};

class RoutineTest : public GameTest {
protected:
    Actor& makeActor() {
        Actor& made = Make<Actor>();
        made.Trace = &trace;
        return made;
    }
    RoutineHandle say(const char* word, Delay delay, int times = 1) {
        return actor->StartRoutine(actor->Say(word, delay, times));
    }
    std::string take() { return std::exchange(trace, {}); }
    // A routine that is still suspended writes its "~" when it is destroyed, and trace, a member
    // of this class, is gone before the GameTest base is.
    void TearDown() override { Restart(); } // while the trace still exists

    std::string trace;
    Ref<Actor> actor = makeActor();
};

TEST_F(RoutineTest, LatenessIsCarriedSoThatStepsAddUp) {
    say("x", Wait(0.1f), 10);
    // Ten waits of 0.1 end at 1.0. After 33 frames 0.99 has passed, which makes nine, and the last
    // 0.01 brings the tenth. If each wait began at the frame that resumed it, it would take four
    // frames, and only eight would be done.
    for (int frame = 0; frame < 33; ++frame)
        Frame(0.03);
    EXPECT_EQ(trace.size(), 9u);
    Frame(0.01);
    EXPECT_EQ(trace.size(), 10u);
}

TEST_F(RoutineTest, ThoseDueInOneFrameResumeByDeadlineThenByAgeEachOnce) {
    // At double speed a frame of 0.3 is 0.6 of game time. In real time b is due at 0.1, c at 0.15,
    // and d and e at 0.25, where the older goes first. The wait of -1 is due at once, and the end
    // of the frame comes last. Those with 9 repeats must still resume only once.
    Time::SetScale(2);
    say("d", Wait(0.5));
    say("f", WaitForEndOfFrame(), 9);
    say("b", WaitRealTime(0.1), 9);
    say("e", Wait(0.5));
    say("c", Wait(0.3));
    say("a", Wait(-1), 9);
    Frame(0.3);
    EXPECT_EQ(take(), "abcdef");
}

TEST_F(RoutineTest, WhatALateRoutineStartsKeepsItsPlaceInTime) {
    actor->StartRoutine(actor->StartAnotherLate());
    Frame(0.3);
    Play(2);
    EXPECT_EQ(trace, "first second");
}

TEST_F(RoutineTest, AStallIsNotReplayed) {
    say("g", Wait(0.5));
    say("r", WaitRealTime(1), 9);
    Frame(3600);
    // After an hour in one frame the real-time wait fires once, not 3,600 times, and game time has
    // not even reached 0.5. The next real-time wait counts from this frame, so it ends after 0.95
    // + 0.05 seconds.
    EXPECT_EQ(take(), "r");
    Play(0.95);
    EXPECT_EQ(take(), "g");
    Play(0.05);
    EXPECT_EQ(take(), "r");

    // With game time standing still, a wait of 0.01 never ends, but waiting for the next frame
    // still does. Half a second is too short for the real-time wait to fire again.
    Time::SetScale(0);
    say("g", Wait(0.01));
    say("n", WaitForNextFrame());
    Play(0.5);
    EXPECT_EQ(take(), "n");
}

TEST_F(RoutineTest, OneThatEndsItselfRunsToItsNextWait) {
    // Destroying the owner has to come last, as the other ways need the actor afterwards.
    const std::function<void()> ways[] = {
        [&] { actor->Own.Stop(); },
        [&] { actor->StopAllRoutines(); },
        [&] { actor->Owner().SetActive(false), actor->Owner().SetActive(true); },
        [&] { actor->Owner().Destroy(); },
    };
    for (const auto& way : ways) {
        const RoutineHandle handle = actor->Own = actor->StartRoutine(actor->DoThenWait(way));
        Play(1);
        // "on" shows that the action returns into the routine and the code after it still runs;
        // the missing "again" shows that the next wait is where it ends.
        EXPECT_EQ(take(), "on~");
        EXPECT_FALSE(handle.IsRunning());
        // Stopping a routine that has already ended must do no harm.
        handle.Stop();
    }
    EXPECT_EQ(Game().Routines().RunningCount(), 0);
}

TEST_F(RoutineTest, ItEndsMidWaitWithItsOwnerOrTheObjectWhoseMethodItIs) {
    Actor& other = makeActor();
    // This runs on actor but is a method of other. It survives other being switched off, yet must
    // end when other is destroyed, because its body uses members of other.
    actor->StartRoutine(other.Linger());
    other.Owner().SetActive(false);
    other.StartRoutine(other.Linger());
    EXPECT_EQ(take(), "~") << "only the one started on the inactive owner";
    other.Owner().Destroy();
    Frame();
    EXPECT_EQ(take(), "~");

    actor->StartRoutine(actor->Linger());
    actor->Owner().SetActive(false);
    Play(2);
    EXPECT_EQ(take(), "~");
}

TEST_F(RoutineTest, ItCanWaitForAnother) {
    actor->StartRoutine(actor->Follow(actor->StartRoutine(actor->Nest())));
    Play(1);
    // The empty Say finishes without a wait, then Linger ends, "~" included, before Nest goes on,
    // and Follow comes last.
    EXPECT_EQ(take(), "woke~ after followed");

    const RoutineHandle outer = actor->StartRoutine(actor->Nest());
    actor->StartRoutine(actor->Follow(outer));
    // Stopping the outer routine also releases the one waiting for it, but only in the next frame.
    // " after" is never written.
    outer.Stop();
    EXPECT_EQ(take(), "~") << "the inner routine goes with the outer";
    Frame();
    EXPECT_EQ(take(), " followed");
}

TEST_F(RoutineTest, AnExceptionEndsThatRoutineAlone) {
    // Following an empty reference throws inside the action, so "on" is not written, but the
    // locals are still destroyed. The other routine resumes in the same frame, and the exception
    // is kept as one failure.
    actor->StartRoutine(actor->DoThenWait([] { Ref<Actor>()->Name(); }));
    say("fine", WaitForNextFrame());
    Frame();
    EXPECT_EQ(trace, "~fine");
    EXPECT_EQ(TakeFailures().size(), 1u);
}

} // namespace
} // namespace Ravelnor
