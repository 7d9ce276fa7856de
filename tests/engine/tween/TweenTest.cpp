/*
 * Runs tweens through simulated time and compares the results with figures worked out by hand. The
 * fixture holds one audio source and the scene object that carries it, and its helpers build
 * linear slides of that object's x and callbacks that append a word to a shared trace. A test sets
 * up tweens, advances time with Play or Frame, then reads position, scale, volume, trace or the
 * number of live tweens. The easing curves are checked separately, as plain functions.
 */
#include "support/GameTest.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"

namespace Ravelnor {
namespace {

class TweenTest : public GameTest {
protected:
    float x() { return object->Position().X; }
    Tween slide(float to, float seconds) { return Tweens::MoveX(*object, to, seconds).SetEase(Ease::Linear); }
    std::function<void()> note(const char* word) {
        return [this, word] { trace += word; };
    }

    // Members are initialised in this order and object is taken from source, so source has to stay
    // above it.
    AudioSource& source = Make<AudioSource>();
    Ref<SceneObject> object = source.Owner();
    std::string trace;
};

TEST(EaseTest, CurvesMatchTheirFormulas) {
    // Each case holds curve, time, overshoot and expected value. An overshoot of 0 selects the
    // customary 1.70158: OutBack at 0.5 gives 0.25 * (1.70158 - 0.5 * 2.70158) + 1 = 1.0877, while
    // 5 gives 0.25 * (5 - 0.5 * 6) + 1 = 1.5.
    const std::tuple<Ease, float, float, float> cases[] = {
        {Ease::InSine, 0.5f, 0, 0.29289f},      {Ease::OutQuad, 0.5f, 0, 0.75f},
        {Ease::InOutCubic, 0.25f, 0, 0.0625f},  {Ease::InOutQuart, 0.75f, 0, 0.96875f},
        {Ease::OutQuint, 0.5f, 0, 0.96875f},    {Ease::InExpo, 0.9f, 0, 0.5f},
        {Ease::OutCirc, 0.4f, 0, 0.8f},         {Ease::OutElastic, 0.15f, 0, 1.35355f},
        {Ease::OutBack, 0.5f, 0, 1.0877f},      {Ease::OutBack, 0.5f, 5, 1.5f},
        {Ease::InOutBack, 0.25f, 0, -0.09968f}, {Ease::OutBounce, 0.5f, 0, 0.765625f},
    };
    for (const auto& [ease, t, overshoot, expected] : cases)
        EXPECT_NEAR(Evaluate(ease, t, overshoot), expected, 1e-4) << EnumName(ease);
}

TEST_F(TweenTest, StartsFromWhereItsDelayFindsTheValueAndEndsOnTime) {
    const Tween tween = slide(10, 1).SetDelay(0.5f).OnStart(source, note("start ")).OnComplete(source, note("end"));
    // Moved during the delay, so the slide runs from 2 to 10 and not from 0. One second on, half
    // of it delay, x is halfway at 6.
    object->SetPosition({2, 7});
    Play(1);
    EXPECT_NEAR(x(), 6, 1e-4);
    EXPECT_EQ(trace, "start ");
    Play(0.5);
    EXPECT_EQ(object->Position(), (Vec2{10, 7}));
    EXPECT_EQ(trace, "start end");
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, FromJumpsAtOnceAndRealTimeIgnoresTheScale) {
    Time::SetScale(4);
    // From applies the starting scale within this call, in spite of the delay. At a time scale of
    // 4, half a real second covers delay and duration, one second each.
    Tweens::Scale(*object, 0, 1).From().SetDelay(1);
    Tweens::Volume(source, 0, 1).SetEase(Ease::Linear).SetRealTime();
    EXPECT_EQ(object->LocalScale(), Vec2{});
    Play(0.5);
    EXPECT_EQ(object->LocalScale(), (Vec2{1, 1}));
    EXPECT_NEAR(source.Volume, 0.5, 1e-4);
}

TEST_F(TweenTest, ASequenceLoopsAndIsCompletedAtOnceByItsIdentity) {
    const Tween sway = Tweens::Sequence(*object).Append(slide(4, 1)).AppendInterval(1).Append(slide(1, 1));
    sway.Join(Tweens::RotateBy(*object, 720, 1)).SetLoops(100000).SetId("sway").OnComplete(source, note("end"));
    // Samples at 0.5, 1.5, 2.5 and 3.5 seconds of a three-second sequence: rising to 4, resting,
    // falling to 1, then rising from 0 again in the second loop.
    for (float expected : {2.0f, 4.0f, 2.5f, 2.0f}) {
        Play(0.5);
        EXPECT_NEAR(x(), expected, 1e-3);
        Play(0.5);
    }
    Tweens::KillById("other", true);
    EXPECT_TRUE(sway.IsPlaying());
    Tweens::KillById("sway", true);
    EXPECT_EQ(std::tuple(x(), object->Rotation(), trace), std::tuple(1, 720, "end"));
}

TEST_F(TweenTest, AKeptSequenceCanBeRestartedUntilItIsKilled) {
    const Tween kept = Tweens::Sequence(*object).Append(slide(2, 1)).SetDelay(1).SetKept();
    Play(3);
    EXPECT_FALSE(kept.IsPlaying());
    kept.Restart();
    // The restart serves the delay again: one second of waiting, then half of the slide to 2.
    Play(1.5);
    EXPECT_NEAR(x(), 1, 1e-4);
    kept.Kill();
    kept.Restart();
    Play(3);
    EXPECT_NEAR(x(), 1, 1e-4);
}

TEST_F(TweenTest, AComponentAndItsObjectAreDifferentTargetsAndATweenDiesWithIts) {
    const Tween move = slide(1, 1).OnComplete(Make<AudioSource>(), note("moved"));
    const Tween fade = Tweens::Volume(source, 0, 1);
    Tweens::Sequence(Stage().Create("Other")).Append(slide(5, 2));
    Tweens::Kill(source);
    EXPECT_TRUE(move.IsPlaying() && !fade.IsPlaying());

    object->Destroy();
    Frame();
    move.Kill(true);
    Play(3);
    EXPECT_EQ(trace, "");
    EXPECT_EQ(Tweens::LiveCount(), 0);
}

TEST_F(TweenTest, AnActionCanKillStartAndThrow) {
    slide(1, 0.1f).OnComplete(source, [this] {
        // Completes the nine-second scale tween from inside another tween's action; one second of
        // play could not finish it otherwise.
        Tweens::Kill(*object, true);
        slide(3, 0.1f);
        throw std::runtime_error("trouble");
    });
    Tweens::Scale(*object, 2, 9).OnComplete(source, note("once"));
    Play(1);
    EXPECT_EQ(std::tuple(x(), object->LocalScale().X, trace), std::tuple(3, 2, "once"));
    EXPECT_EQ(TakeFailures().size(), 1u);
}

TEST_F(TweenTest, AJumpPeaksHalfWayAndAShakeComesBackToRest) {
    Tweens::Jump(*object, {4, 2}, 3, 1, 1);
    Play(0.5);
    EXPECT_LT(Distance(object->Position(), {2, 4}), 1e-4);
    Play(0.5);
    Tweens::Shake(*object, 0.3f, {0.25f, 0});
    Play(0.1);
    EXPECT_LT(Distance(object->Position(), {4.25f, 2}), 1e-3);
    Play(0.2);
    EXPECT_EQ(object->Position(), (Vec2{4, 2}));
}

struct Walker : Component {
    bool HasArrived = false;
    Routine Walk() {
        co_await Wait(0.01);
        const Tween move = Tweens::MoveX(Owner(), 1, 0.5f);
        co_await Wait(0.5f);
        HasArrived = !move.IsPlaying();
    }
};

TEST_F(TweenTest, ALateRoutineThatWaitsOutItsTweenFindsItComplete) {
    Walker& walker = Make<Walker>();
    walker.StartRoutine(walker.Walk());
    // One long frame makes the first wait end late, so the tween and the second wait both start
    // behind time and still have to finish in the right order.
    Frame(0.2);
    Play(1);
    EXPECT_TRUE(walker.HasArrived);
}

} // namespace
} // namespace Ravelnor
