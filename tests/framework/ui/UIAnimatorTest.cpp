/*
 * Drives animated elements through show, hide and idle in simulated time and checks state,
 * transform, alpha and event counts at chosen moments. A shared helper builds the element, lets
 * the test set it up and ties its two events to counters in the fixture. Playing time between
 * requests decides how far a transition has come, so the expected figures follow from the sum of
 * the times played since the request. Many requests come while an earlier transition is still
 * running, to pin down which of the two wins. Button presses and counting numbers are checked the
 * same way.
 */
#include "support/GameTest.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Label.h"
#include "engine/core/Time.h"
#include "framework/ui/UIAnimator.h"

#include <gmock/gmock.h>

namespace Ravelnor::UI {
namespace {

using State = UIAnimationState;
using Type = UIAnimationType;

class UIAnimatorTest : public GameTest {
protected:
    /// An element 100 x 50 at (300, 400), animated by the set-up, that counts its events.
    UIAnimator& Element(const std::function<void(UIAnimator&)>& setUp) {
        SceneObject& object = Stage().Create("Element");
        RectTransform::Of(object).SetSize({100, 50});
        object.SetPosition({300, 400});
        UIAnimator& animator = object.Add<UIAnimator>([&](UIAnimator& each) { setUp(each); });
        // The counters belong to the fixture and not to the element, so a test that makes several
        // elements in a loop has to reset them before it compares them.
        animator.OnShown.Add(animator, [this] { ++shown; });
        animator.OnHidden.Add(animator, [this] { ++hidden; });
        Frame();
        return animator;
    }
    UIAnimator& Scaling(float delay, float seconds) {
        return Element([&](UIAnimator& each) {
            each.SetShowType(Type::Scale).SetHideType(Type::Scale).SetShowDuration(seconds).SetHideDuration(seconds);
            each.SetShowDelay(delay).SetHideDelay(delay);
        });
    }

    int shown = 0;
    int hidden = 0;
};

TEST_F(UIAnimatorTest, AShowThatInterruptsAHideWinsAndReadsShowingUntilItEnds) {
    for (float seconds : {0.5f, 0.0f}) {
        SCOPED_TRACE(seconds);
        UIAnimator& element = Element([&](UIAnimator& each) {
            each.SetShowType(Type::Scale).SetHideType(Type::Scale).SetShowDuration(seconds).SetHideDuration(0.5f);
        });
        element.Show();
        Play(0.6);
        // Forgets the first show, so that the counts compared below belong to the show that
        // interrupts the hide.
        shown = hidden = 0;
        element.Hide(0);
        Play(0.2);
        element.Show();
        // With 0.5 s the new show is still running here; with 0 s it is complete inside the call.
        // In both cases the replaced hide raises no OnHidden, though the second played next goes
        // well past the 0.5 s it would have taken.
        EXPECT_EQ(element.State, seconds > 0 ? State::Showing : State::Shown);
        Play(1);
        EXPECT_EQ(std::tuple(element.State, element.Owner().IsActive(), shown, hidden),
                  std::tuple(State::Shown, true, 1, 0));
        EXPECT_EQ(element.Owner().LocalScale(), (Vec2{1, 1}));
        element.Owner().Destroy();
    }
}

TEST_F(UIAnimatorTest, AHideThatInterruptsAShowWinsAndQuickRequestsAreAllHonoured) {
    UIAnimator& element = Scaling(0, 0.5f);
    element.Show();
    Play(0.2);
    element.Hide(0);
    EXPECT_EQ(element.State, State::Hiding);
    element.Show();
    EXPECT_EQ(element.State, State::Showing) << "a request during the hide is not ignored";
    element.Hide(0);
    EXPECT_EQ(element.State, State::Hiding);
    Play(1);
    // Two shows and two hides were asked for, but only the last hide ran to its end, so it alone
    // raises an event.
    EXPECT_EQ(std::tuple(element.State, element.Owner().IsActiveSelf(), shown, hidden),
              std::tuple(State::Hidden, false, 0, 1));
    EXPECT_EQ(element.Owner().LocalScale(), (Vec2{1, 1})) << "a scale hide leaves the unit scale";
}

TEST_F(UIAnimatorTest, JumpOutRisesPastItsSizeAndSettlesWhenItIsShown) {
    UIAnimator& element = Element([](UIAnimator& each) {
        each.SetShowType(Type::Scale).SetShowDuration(1);
        each.ShowEase = UIEase::JumpOut;
    });
    element.Show();
    // The scale is set to zero inside the call, before a frame is played, so the element does not
    // flash at full size.
    EXPECT_EQ(element.Owner().LocalScale(), Vec2{});
    Play(0.7);
    // At 0.7 s of a 1 s show the scale is past its target, at 1.5. The next checks fall at 0.98 s,
    // with no event yet, and at 1.0 s, where the final scale, the state and the event come
    // together.
    EXPECT_NEAR(element.Owner().LocalScale().X, 1.5f, 1e-3);
    Play(0.28);
    EXPECT_EQ(shown, 0);
    Play(0.02);
    EXPECT_EQ(std::tuple(element.Owner().LocalScale(), element.State, shown), std::tuple(Vec2{1, 1}, State::Shown, 1));
}

TEST_F(UIAnimatorTest, ClickButtonPulsesAndASecondPressStartsFromTheRestScale) {
    // Peak is a factor on the rest scale; PeakAt and Total are seconds from the press.
    struct Case {
        UIEase Ease;
        float Peak;
        double PeakAt;
        double Total;
    };
    const Case cases[] = {
        {UIEase::ButtonClick1, 0.9f, 0.12, 0.24},
        {UIEase::ButtonClick2, 1.2f, 0.1, 0.2},
        {UIEase::ButtonClick3, 1.2f, 0.05, 0.3},
        {UIEase::ButtonClick4, 0.8f, 0.1, 0.2},
    };
    SceneObject& button = Stage().Create("Button");
    button.SetLocalScale({2, 2});
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.Ease));
        UIAnimator::ClickButton(button, each.Ease, {});
        // Take ButtonClick1 on the rest scale of 2. At 0.12 s the scale is 2 * 0.9 = 1.8, at 0.24
        // - 0.04 = 0.20 s it is still off 2, and one frame past 0.24 s it is exactly 2 again. The
        // exact end matters, because the next press takes its rest scale from the button when it
        // is given none.
        Play(each.PeakAt);
        EXPECT_NEAR(button.LocalScale().X, 2 * each.Peak, 1e-3);
        Play(each.Total - each.PeakAt - 0.04);
        EXPECT_NE(button.LocalScale(), (Vec2{2, 2}));
        Play(0.04 + FrameSeconds);
        EXPECT_EQ(button.LocalScale(), (Vec2{2, 2}));
    }

    UIAnimator::ClickButton(button, UIEase::ButtonClick1, {});
    Play(0.05);
    // This press comes with the scale already below 2. If that were taken as the rest scale, the
    // dip 0.12 s later would go below 1.8 and the button would end smaller than it began.
    UIAnimator::ClickButton(button, UIEase::ButtonClick1, {});
    Play(0.12);
    EXPECT_NEAR(button.LocalScale().X, 1.8f, 1e-3) << "the first press was cut short at its end";
    Play(0.2);
    EXPECT_EQ(button.LocalScale(), (Vec2{2, 2}));

    UIAnimator::ClickButton(button, UIEase::ButtonClick3, {1, 1});
    Play(0.05);
    EXPECT_NEAR(button.LocalScale().X, 1.2f, 1e-3) << "a given rest scale";
    Play(1);
    // Neither of these eases is a button pulse, and both calls leave the scale at the 1 that the
    // press before ended on.
    UIAnimator::ClickButton(button, UIEase::OutBounce, {});
    UIAnimator::ClickButton(button, UIEase::JumpOut, {});
    Play(0.05);
    EXPECT_EQ(button.LocalScale(), (Vec2{1, 1}));
}

TEST_F(UIAnimatorTest, AFadeHideSwitchesOffAndRestoresTheAlpha) {
    UIAnimator& element = Element([](UIAnimator& each) {
        // The alpha set here is what counts as fully shown: the show fades from 0 to 0.6, not to
        // 1.
        each.Owner().Add<CanvasGroup>().Alpha = 0.6f;
        each.SetShowType(Type::Fade).SetHideType(Type::Fade).SetShowDuration(0.5f).SetHideDuration(0.5f);
    });
    CanvasGroup& group = *element.Owner().Get<CanvasGroup>();
    element.Show();
    EXPECT_EQ(group.Alpha, 0);
    Play(0.6);
    EXPECT_FLOAT_EQ(group.Alpha, 0.6f);
    element.Hide(0);
    Play(0.25);
    EXPECT_LT(group.Alpha, 0.6f);
    Play(0.3);
    // The 0.5 s fade is over 0.55 s after the request. The alpha is back at 0.6 although the fade
    // ran down from it; left at its faded value, the element would stay invisible if it were
    // switched on without a fade.
    EXPECT_EQ(std::tuple(element.Owner().IsActiveSelf(), group.Alpha, hidden), std::tuple(false, 0.6f, 1));
    EXPECT_THAT(Warnings, testing::IsEmpty());

    // This element gets no CanvasGroup, and setting it up is enough for the one warning, without a
    // Show.
    Element([](UIAnimator& each) { each.SetShowType(Type::Fade); });
    EXPECT_THAT(Warnings, testing::ElementsAre(testing::HasSubstr("UIAnimator(Element) Warning: When using fade")));
}

// As when the game comes back from the background: the hide's tween is over, its end not yet come, and a dialog is
// shown again.
TEST_F(UIAnimatorTest, AShowAfterAHideTweenEndedButBeforeTheHideFinishedComesBackWhole) {
    for (const Type type : {Type::Fade, Type::Scale}) {
        SCOPED_TRACE(EnumName(type));
        UIAnimator& element = Element([&](UIAnimator& each) {
            each.Owner().Add<CanvasGroup>();
            each.SetShowType(type).SetHideType(type).SetShowDuration(0.2f).SetHideDuration(0.2f);
        });
        element.Show();
        Play(0.5);
        // The argument holds back the finish and not the tween, so after 1 s the 0.2 s fade or
        // shrink is done while the hide still waits. The show then begins on an element that is
        // already faded out or shrunk to nothing, and has to bring back both alpha and scale.
        element.Hide(2);
        Play(1);
        element.Show();
        Play(1);
        const CanvasGroup& group = *element.Owner().Get<CanvasGroup>();
        EXPECT_EQ(std::tuple(element.State, element.Owner().IsActive(), group.Alpha, element.Owner().LocalScale()),
                  std::tuple(State::Shown, true, 1.0f, Vec2{1, 1}));
        element.Owner().Destroy();
    }
}

TEST_F(UIAnimatorTest, AnElementAuthoredHiddenWaitsAboveTheScreenAndMovesInFromBelow) {
    UIAnimator& element = Element([](UIAnimator& each) {
        each.State = State::Hidden;
        each.SetShowType(Type::Up).SetHideType(Type::Left).SetShowDuration(1).SetHideDuration(1);
    });
    // Y grows upwards. For this 100 x 50 element the expected margins come to twice its width on
    // the left and right, twice its height at the top and three times its height at the bottom.
    const UISafeOffScreen edges = element.SafeOffScreen();
    const Vec2 screen = Screen::Current().Size();
    EXPECT_EQ(std::tuple(edges.Top, edges.Bottom, edges.Left, edges.Right),
              std::tuple(100 + screen.Y, -150, -200, 200 + screen.X));
    EXPECT_EQ(element.Owner().Position(), (Vec2{300, edges.Top}));
    EXPECT_FALSE(element.Owner().IsActiveSelf());

    element.Show();
    // Show first takes the element from its place above the screen to the lower edge, so that it
    // rises from -150 to 400 and is at 125 halfway. The later hide to the left changes X alone.
    EXPECT_EQ(element.Owner().Position(), (Vec2{300, -150}));
    Play(0.5);
    EXPECT_NEAR(element.Owner().Position().Y, (-150 + 400) / 2.0, 1e-2) << "Linear";
    Play(0.5);
    EXPECT_EQ(element.Owner().Position(), (Vec2{300, 400}));
    element.Hide(0);
    Play(1);
    EXPECT_EQ(element.Owner().Position(), (Vec2{-200, 400}));
}

TEST_F(UIAnimatorTest, SpecialEasesMoveLinearly) {
    for (UIEase ease : {UIEase::Linear, UIEase::ButtonClick1, UIEase::HighlightSubtle, UIEase::ButtonClick4}) {
        SCOPED_TRACE(EnumName(ease));
        UIAnimator& element = Element([&](UIAnimator& each) {
            each.SetShowType(Type::Right).SetShowDuration(1);
            each.ShowEase = ease;
        });
        element.Show();
        Play(0.25);
        // The move starts at the left edge, X = -200, and ends at 300, a span of 500. After a
        // quarter of the time that gives -200 + 125 = -75, the same for each ease in the list.
        EXPECT_NEAR(element.Owner().Position().X, -200 + 0.25 * 500, 1e-2);
        element.Owner().Destroy();
    }
}

TEST_F(UIAnimatorTest, HidingAnInactiveElementSettlesAtOnceWithoutEvents) {
    UIAnimator& element = Scaling(0, 1);
    element.Owner().SetActive(false);
    element.Hide(0);
    EXPECT_EQ(std::tuple(element.State, hidden), std::tuple(State::Hidden, 0));

    element.ElementEnabled = false;
    element.Show();
    EXPECT_EQ(element.State, State::Hidden) << "a disabled element ignores Show";
}

TEST_F(UIAnimatorTest, ATransitionCutShortBySwitchingOffAParentIsCompleteAtOnce) {
    UIAnimator& element = Scaling(0, 0.5f);
    SceneObject& parent = Stage().Create("Parent");
    element.Owner().SetParent(&parent, Keep::WorldPlacement);
    element.Show();
    Play(0.2);
    // Completes the show inside this call: the scale jumps to 1 and OnShown is raised 0.3 s before
    // its time.
    parent.SetActive(false);
    EXPECT_EQ(std::tuple(element.State, shown, element.Owner().LocalScale()), std::tuple(State::Shown, 1, Vec2{1, 1}));

    parent.SetActive(true);
    element.Hide(0);
    Play(0.2);
    parent.SetActive(false);
    // The hide is completed too, not dropped, and the scale is 1 again instead of the partly
    // shrunk value it had reached.
    EXPECT_EQ(std::tuple(element.State, hidden, element.Owner().LocalScale()),
              std::tuple(State::Hidden, 1, Vec2{1, 1}));
    element.Show();
    EXPECT_EQ(std::tuple(element.State, shown), std::tuple(State::Shown, 2)) << "shown under a parent that is off";
    parent.SetActive(true);
    element.Hide(0);
    EXPECT_EQ(element.State, State::Hiding) << "a later request is still honoured";
}

TEST_F(UIAnimatorTest, AHideDelayArgumentOnlyMovesTheFinish) {
    UIAnimator& element = Scaling(0, 0.5f);
    element.Show();
    Play(0.6);
    element.Hide(2);
    Play(0.6);
    // The shrink is over after 0.5 s, yet the state stays Hiding and OnHidden waits until the
    // delay has run out.
    EXPECT_EQ(std::tuple(element.State, element.Owner().LocalScale()), std::tuple(State::Hiding, Vec2{}));
    Play(2);
    EXPECT_EQ(std::tuple(element.State, hidden), std::tuple(State::Hidden, 1));
}

TEST_F(UIAnimatorTest, TheIdlePulseLoopsUntilStopped) {
    UIAnimator& element = Element([](UIAnimator& each) {
        each.SetIdleType(Type::Scale).SetIdleDelay(0.5f);
        each.IdleEase = UIEase::Highlight;
        each.Owner().SetLocalScale({2, 2});
    });
    element.Show();
    // The argument is a stop flag: false starts the pulse, true ends it.
    element.Idle(false);
    EXPECT_EQ(element.State, State::Idling);
    Play(0.8);
    // After the 0.5 s delay the pulse has run for 0.3 s and stands at 2 * 0.8 = 1.6. The next
    // check falls 4.2 s into the pulse, which is 3 * 1.2 + 0.6, the middle of the fourth loop,
    // where the scale passes 2 again.
    EXPECT_NEAR(element.Owner().LocalScale().X, 1.6f, 1e-3);
    Play(1.2 * 3 + 0.3);
    EXPECT_NEAR(element.Owner().LocalScale().X, 2, 1e-3) << "a step back, three loops later";
    Play(0.3);
    // Stops the pulse within a loop, so the authored scale has to be put back in the call itself.
    element.Idle(true);
    EXPECT_EQ(std::tuple(element.State, element.Owner().LocalScale()), std::tuple(State::Shown, Vec2{2, 2}));
}

TEST_F(UIAnimatorTest, AnimateNumberCountsUpInSixtiethsAndEndsOnTheNumber) {
    UIAnimator& element = Element([](UIAnimator& each) { each.Owner().Add<Label>(); });
    Label& label = *element.Owner().Get<Label>();
    // The step is 1000 / 60 cut down to 16, and the first one is shown at once. The second gives
    // 32 and the sixtieth 60 * 16 = 960; the frame after that sets the exact number, which makes
    // up for the fractions lost.
    element.AnimateNumber(1000, 1);
    EXPECT_EQ(label.Text(), "16");
    Frame();
    EXPECT_EQ(label.Text(), "32");
    Play(58.0 / 60);
    EXPECT_EQ(label.Text(), "960");
    Frame();
    EXPECT_EQ(label.Text(), "1,000");

    element.AnimateNumber(25000, 1.0f / 120);
    EXPECT_EQ(label.Text(), "25,000") << "too short to count";

    // At half speed, 1.05 s played are only about 0.53 s of game time, so a count that followed
    // the game clock would still be near its middle.
    Time::SetScale(0.5f);
    element.AnimateNumber(6000, 1);
    Play(1.05);
    EXPECT_EQ(label.Text(), "6,000") << "a second of wall-clock time ends the count";

    element.Owner().SetActive(false);
    element.AnimateNumber(42000, 1);
    EXPECT_EQ(label.Text(), "42,000") << "switched off: no count";
}

} // namespace
} // namespace Ravelnor::UI
