/*
 * Loads a scene of authored views and plays a group of cards, a parked panel and a dialog from
 * request to settled state. The group starts its elements together and reports one event when they
 * are done, so its tests check the moments just before and just after the slowest one. Other tests
 * wait for the group from a coroutine, build groups with a missing or an empty list, and send
 * pointer presses to the dialog. The counters are tied to the scene's group alone, not to groups
 * that a test creates.
 */
#include "support/GameTest.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/Pointer.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIAnimatorGroup.h"
#include "framework/ui/UIComponents.h"
#include "framework/ui/UIPartialView.h"
#include "framework/ui/UIView.h"

#include <gmock/gmock.h>

namespace Ravelnor::UI {
namespace {

using State = UIAnimationState;

/// The scene of views that the showcase plays: cards A to D in a group, C switched off; a panel authored hidden with
/// an empty list of parts; a dialog whose window takes the presses on it.
class ViewsSceneTest : public GameTest {
protected:
    void SetUp() override {
        RegisterUIComponents();
        Game().GetHost().Display = {540, 960};
        Stage().Load("Views");
        Frame();
        group().OnShown.Add(group(), [this] { ++shown; });
        group().OnHidden.Add(group(), [this] { ++hidden; });
    }

    UIAnimatorGroup& group() { return Find<UIAnimatorGroup>("Canvas/Cards"); }
    UIAnimator& card(const char* name) { return Find<UIAnimator>(std::string("Canvas/Cards/") + name); }
    // Presses and releases at one point within the same frame, then plays a frame before the
    // caller looks at the result.
    void Tap(Vec2 point) {
        Pointer::Current().Down(point);
        Pointer::Current().Up(point);
        Frame();
    }

    int shown = 0;
    int hidden = 0;
};

TEST_F(ViewsSceneTest, AGroupShowsWhenItsSlowestEnabledElementHasAndHidesWhenAllHave) {
    group().Show();
    // The second request changes nothing: the group raises OnShown once for both.
    group().Show();
    EXPECT_EQ(group().State, State::Showing);
    Play(0.55);
    // Card B is still on its way at 0.55 s and holds the group back; by 0.65 s both are done. Card
    // C, switched off, stays in Default and is not waited for.
    EXPECT_EQ(std::tuple(group().State, card("B").State, shown), std::tuple(State::Showing, State::Showing, 0));
    Play(0.1);
    EXPECT_EQ(std::tuple(group().State, shown, card("C").State), std::tuple(State::Shown, 1, State::Default));

    bool called = false;
    group().OnHiddenCallback([&] { called = true; });
    group().Hide();
    Play(0.35);
    EXPECT_EQ(std::tuple(group().State, hidden, called), std::tuple(State::Hidden, 1, true))
        << "the disabled card, still in Default, ran a hide too";
    EXPECT_FALSE(group().Owner().IsActiveSelf());

    group().Show();
    Play(1);
    EXPECT_EQ(std::tuple(group().State, shown), std::tuple(State::Shown, 2));
    // Card C is in Hidden since the first round, and hiding such an element raises no event. A
    // group that waited for one would never finish.
    group().Hide();
    Play(0.35);
    EXPECT_EQ(std::tuple(group().State, hidden), std::tuple(State::Hidden, 2))
        << "the disabled card was already hidden: it counts at once";
}

TEST_F(ViewsSceneTest, WaitingForAGroupEndsAtOnceWhileItIsShowing) {
    struct Waiter : Component {
        // The reference is a parameter by value, so it is kept in the coroutine's frame and
        // remains usable after the wait.
        Routine Wait(Ref<UIAnimatorGroup> group) {
            co_await group->ShowWithWaitForCompletion();
            ++Ended;
        }
        int Ended = 0;
    };
    Waiter& waiter = Make<Waiter>();
    waiter.StartRoutine(waiter.Wait(group()));
    Play(0.3);
    EXPECT_EQ(waiter.Ended, 0);
    waiter.StartRoutine(waiter.Wait(group()));
    // No frame is played between the start and this check, so the second routine has run to its
    // end inside StartRoutine. The first goes on waiting for the group, and ends with the single
    // OnShown.
    EXPECT_EQ(waiter.Ended, 1) << "the second, while Showing";
    Play(0.5);
    EXPECT_EQ(std::tuple(waiter.Ended, shown), std::tuple(2, 1));
}

TEST_F(ViewsSceneTest, AnUnsetListIsReportedAndAHiddenGroupStartsSwitchedOff) {
    SceneObject& object = Stage().Create("Loose");
    UIAnimatorGroup& loose = object.Add<UIAnimatorGroup>([](UIAnimatorGroup& each) { each.State = State::Hidden; });
    // The list was not set at all, which is reported both on creation and here, and the state
    // stays as it was.
    loose.Show();
    EXPECT_THAT(Messages, testing::IsSupersetOf({"Warning: 'Loose' UIAnimatorGroup.OnCreated(): Animators is null",
                                                 "Warning: 'Loose' UIAnimatorGroup.Show(): Animators is null"}));
    EXPECT_EQ(loose.State, State::Hidden);

    SceneObject& other = Stage().Create("Empty");
    other.Add<UIAnimatorGroup>([](UIAnimatorGroup& each) {
        each.State = State::Hidden;
        // An empty list is not the same as an unset one: with it the authored Hidden takes effect
        // and the object is switched off.
        each.Elements.emplace();
    });
    EXPECT_FALSE(other.IsActiveSelf());
}

TEST_F(ViewsSceneTest, AViewAuthoredHiddenIsParkedAndItsEmptyPartListIsCollectedWhenShown) {
    UIView& panel = Find<UIView>("Canvas/Panel");
    UIAnimator& animator = *panel.UiAnimator;
    EXPECT_FALSE(panel.Owner().IsActiveSelf());
    EXPECT_EQ(panel.Owner().Position().Y, animator.SafeOffScreen().Top);
    // Initialize leaves the authored empty list as it is. Show then collects the one part and
    // initialises it in the same call, before the panel has moved into place.
    panel.Initialize();
    EXPECT_THAT(*panel.PartialViews(), testing::IsEmpty());
    panel.Show();
    EXPECT_EQ(Count(*panel.PartialViews()), 1);
    EXPECT_TRUE(Find<UIPartialView>("Canvas/Panel/Part").IsInitialized);
    Play(0.45);
    EXPECT_NEAR(panel.Owner().Position().Y, animator.DefaultPosition().Y, 1e-3);
}

TEST_F(ViewsSceneTest, APressOnTheDialogsWindowStaysThereAndOneBesideItHidesTheDialog) {
    UIAnimator& dialog = Find<UIAnimator>("Canvas/Dialog");
    dialog.Show();
    Play(0.4);
    const Rect window = Find<RectTransform>("Canvas/Dialog/Window").ScreenRect();
    Tap(window.Center());
    EXPECT_EQ(dialog.State, State::Shown);
    // Y grows upwards, so this point lies 40 above the window's upper edge, outside the window but
    // still on the dialog.
    Tap({window.Center().X, window.Max.Y + 40});
    EXPECT_EQ(dialog.State, State::Hiding);
    Play(0.4);
    EXPECT_FALSE(dialog.Owner().IsActiveSelf());
}

} // namespace
} // namespace Ravelnor::UI
