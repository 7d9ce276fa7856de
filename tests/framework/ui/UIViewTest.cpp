/*
 * Puts a view with an animator and several parts through initialising, refreshing, showing and
 * hiding, and counts what reaches each of them. The counting types stand in for a real view and
 * its parts: a refresh of the view is passed on to the parts it has collected, while visibility
 * comes from the state of its animator. Delayed refreshes depend on that visibility both when they
 * are asked for and when they fall due, so the tests mix them with running hides and a changed
 * time scale.
 */
#include "support/GameTest.h"

#include "engine/core/Time.h"
#include "framework/ui/UIAnimator.h"
#include "framework/ui/UIPartialView.h"
#include "framework/ui/UIView.h"

#include <gmock/gmock.h>

namespace Ravelnor::UI {
namespace {

using State = UIAnimationState;

/// A part that counts what its view does to it.
struct CountingPart : UIPartialView {
    int Initialized = 0;
    int Refreshed = 0;
    void Initialize() override {
        // Looked at before the base call, so that only an initialisation that finds the flag still
        // unset is counted.
        if (!IsInitialized)
            ++Initialized;
        UIPartialView::Initialize();
    }
    void Refresh() override { ++Refreshed; }
};

struct CountingView : UIView {
    int Refreshed = 0;
    // The base call has to stay: it is what passes the refresh on to the parts.
    void Refresh() override {
        ++Refreshed;
        UIView::Refresh();
    }
};

class UIViewTest : public GameTest {
protected:
    /// A view that scales in and out in half a second, with two active parts, one inactive, and one in an inactive
    /// branch.
    UIViewTest() {
        // The order matters: the view's set-up takes the animator and each part's set-up takes the
        // view, so both pointers must be filled before they are used.
        SceneObject& object = Stage().Create("View");
        animator = &object.Add<UIAnimator>([](UIAnimator& each) {
            each.SetShowType(UIAnimationType::Scale).SetHideType(UIAnimationType::Scale);
            each.SetShowDuration(0.5f).SetHideDuration(0.5f);
        });
        view = &object.Add<CountingView>([&](CountingView& each) { each.UiAnimator = animator; });
        part(object.AddChild("First"));
        part(object.AddChild("Second"));
        part(object.AddChild("Asleep", false));
        part(object.AddChild("Branch", false).AddChild("Deep"));
        Frame();
    }

    CountingPart& part(SceneObject& object) {
        CountingPart& made = object.Add<CountingPart>([&](CountingPart& each) { each.View = view; });
        // The order of creation gives the indices used in the tests: 0 is First, 1 is Second, 2 is
        // Asleep and 3 is Deep.
        parts.push_back(&made);
        return made;
    }
    std::vector<int> initialized() const {
        std::vector<int> counts;
        for (const CountingPart* each : parts)
            counts.push_back(each->Initialized);
        return counts;
    }
    std::vector<int> refreshed() const {
        std::vector<int> counts;
        for (const CountingPart* each : parts)
            counts.push_back(each->Refreshed);
        return counts;
    }

    UIAnimator* animator = nullptr;
    CountingView* view = nullptr;
    std::vector<CountingPart*> parts;
};

TEST_F(UIViewTest, InitialisesItsActivePartsOnceAndTheRestAtItsFirstRefresh) {
    EXPECT_FALSE(view->IsVisible()) << "never shown";
    view->Initialize();
    view->Initialize();
    EXPECT_EQ(initialized(), (std::vector{1, 1, 0, 0}));
    EXPECT_EQ(Count(*view->PartialViews()), 2);

    parts[2]->Owner().SetActive(true);
    view->Refresh();
    EXPECT_EQ(refreshed(), (std::vector{1, 1, 0, 0})) << "the parts are collected once";
    // Collects the parts again without refreshing them: First goes from 1 to 2 over these two
    // calls, and the second accounts for that. Asleep is now found because it was switched on,
    // while Deep stays out under its inactive branch.
    view->RefreshPartials();
    view->Refresh();
    EXPECT_EQ(initialized(), (std::vector{1, 1, 1, 0}));
    EXPECT_EQ(refreshed(), (std::vector{2, 2, 1, 0}));
}

TEST_F(UIViewTest, ShowRefreshesEvenWhenAlreadyShownAndPassesOnTheAnimatorsOnShown) {
    int shown = 0;
    view->Initialize();
    // A wrong sender adds 100 instead of 1, so it would show in the total compared below.
    view->OnShown.Add(*view, [&](UIView& sender) { shown += &sender == view ? 1 : 100; });
    view->Show();
    EXPECT_EQ(std::tuple(view->IsVisible(), view->Refreshed), std::tuple(true, 1));
    Play(0.6);
    // The view is fully shown by now, so this call refreshes it again but plays no new transition,
    // and OnShown stays at 1.
    view->Show();
    Play(0.6);
    EXPECT_EQ(std::tuple(view->Refreshed, shown, refreshed()[0]), std::tuple(2, 1, 2));

    view->Hide(0);
    EXPECT_FALSE(view->IsVisible());
    view->RefreshIfVisible();
    EXPECT_EQ(view->Refreshed, 2);
    // The comma expression sets the state first and then reads the visibility, which needs no
    // frame in between to follow.
    for (State state : {State::Shown, State::Showing, State::Idling})
        EXPECT_TRUE((animator->State = state, view->IsVisible())) << EnumName(state);
    for (State state : {State::Hidden, State::Hiding, State::Default})
        EXPECT_FALSE((animator->State = state, view->IsVisible())) << EnumName(state);
}

TEST_F(UIViewTest, DelayedRefreshesGatherABurstOnGameTimeAndPartsOnRealTime) {
    view->Initialize();
    view->RefreshInSeconds(1);
    EXPECT_FALSE(view->RefreshScheduled) << "hidden";
    view->Show();
    Play(0.6);
    Time::SetScale(2);
    Frame();
    const int before = view->Refreshed;
    view->RefreshInSeconds(1);
    parts[0]->RefreshInSeconds(1);
    Play(0.2);
    // At double speed the first request falls due after 0.5 s played. This one joins it instead of
    // starting anew, which would move the refresh to 0.7 s. The checks fall at 0.45 s (0.9 s of
    // game time, still pending) and 0.52 s (1.04 s, done once).
    view->RefreshInSeconds(1);
    // The part's first request stands as well: this shorter one would fall due at 0.3 s, but the
    // part refreshes by itself only after the full second of real time.
    parts[0]->RefreshInSeconds(0.1f);
    Play(0.25);
    EXPECT_EQ(std::tuple(view->Refreshed, view->RefreshScheduled), std::tuple(before, true));
    Play(0.07);
    EXPECT_EQ(std::tuple(view->Refreshed, view->RefreshScheduled), std::tuple(before + 1, false));
    EXPECT_EQ(parts[0]->Refreshed, before + 1) << "only with its view";
    Play(0.5);
    EXPECT_EQ(std::tuple(parts[0]->Refreshed, parts[0]->RefreshScheduled), std::tuple(before + 2, false));
}

TEST_F(UIViewTest, ADelayedRefreshOfAViewThatHidesDoesNothingAndIsNotLeftPending) {
    view->Initialize();
    view->Show();
    Play(0.6);
    view->RefreshInSeconds(0.2f);
    view->Hide(0);
    Play(0.3);
    // The 0.2 s run out while the 0.5 s hide is still playing. The object is active, so the
    // routine does wake, finds the view no longer visible and clears the flag without refreshing.
    EXPECT_EQ(std::tuple(view->Refreshed, view->RefreshScheduled), std::tuple(1, false));

    view->Show();
    Play(0.6);
    view->RefreshInSeconds(1);
    view->Hide(0);
    Play(0.6);
    EXPECT_FALSE(view->RefreshScheduled) << "its routine ended with the object";
    view->Show();
    view->RefreshInSeconds(0.1f);
    Play(0.2);
    // Three shows and the last delayed refresh make 4. A flag left set by the request that was cut
    // off would have made this one be ignored.
    EXPECT_EQ(view->Refreshed, 4);
}

TEST_F(UIViewTest, APartWithoutViewWarnsAndIsNeverVisible) {
    SceneObject& object = Stage().Create("Other");
    UIAnimator& other = object.Add<UIAnimator>();
    UIView& empty = object.Add<UIView>([&](UIView& each) { each.UiAnimator = other; });
    CountingPart& orphan = object.AddChild("Orphan").Add<CountingPart>();
    Frame();
    // The part is found as a child of the view and initialised, even though its own View was not
    // set; that is when it warns.
    empty.Initialize();
    EXPECT_EQ(orphan.Initialized, 1);
    EXPECT_THAT(Warnings, testing::ElementsAre(testing::HasSubstr("UIView not set for this UIPartialView")));
    EXPECT_FALSE(orphan.IsVisible());
    orphan.RefreshInSeconds(1);
    EXPECT_FALSE(orphan.RefreshScheduled);
}

} // namespace
} // namespace Ravelnor::UI
