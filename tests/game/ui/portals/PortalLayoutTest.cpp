/*
 * Lays out the portal cards, the preview and the keeper on five screen shapes and checks that
 * nothing is cut off or covered. Each test brings the game into one state after another, lets
 * animations finish or layouts update, and then asks for a layout report, where an empty text
 * means that all is well. The states build on each other within one game, so their order is part
 * of the test.
 */
#include "PortalScene.h"

#include "engine/canvas/Canvas.h"
#include "framework/ui/ScreenLayout.h"
#include "framework/utilities/Timer.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/world/ConstantsManager.h"

#include <functional>

namespace Ravelnor::CurrentGame {
namespace {

// Name becomes part of the test's name, where GoogleTest accepts just letters, digits and
// underscores and wants no two alike.
struct Shape {
    const char* Name;
    Screen Display;
};

const Shape Shapes[] = {{"Portrait", {540, 960}},
                        {"Landscape", {960, 540}},
                        {"Tallest", {540, 1170}},
                        {"Tall", {540, 1080}},
                        {"Wide", {720, 960}}};

class PortalLayoutTest : public PortalScene, public testing::WithParamInterface<Shape> {
protected:
    // The display has to be known when the scene is built. GetParam is static and its value is set
    // before the fixture is constructed, so it can be used for the base class already.
    PortalLayoutTest() : PortalScene(GetParam().Display) {}

    /// Every card that is on the list, scrolled through from the top, reads whole and can be pressed.
    void expectCardsFit(const std::string& state) {
        showPortals();
        SceneObject& cards = part(Cards, "");
        SceneObject& scroll = *cards.Parent();
        const float window = RectTransform::Of(scroll).Height();
        const float length = RectTransform::Of(cards).Height();
        // Steps of half a window let neighbouring views overlap, so a card cut by the edge of one
        // view can be whole in the next. With a window of 400 and a length of 1050, the list
        // stands at 0, 200, 400, 600 and finally 650, where 800 is held to the end. A list shorter
        // than the window is checked once, at 0.
        for (float offset = 0;; offset += window / 2) {
            cards.SetLocalPosition({cards.LocalPosition().X, std::min(offset, std::max(0.0f, length - window))});
            Canvas::UpdateLayouts();
            EXPECT_EQ(UI::LayoutReport(), "") << state << " at " << offset;
            if (offset >= length - window)
                break;
        }
    }
};

TEST_P(PortalLayoutTest, EveryCardStateFits) {
    // The functions run one by one in the loop below, with no reset in between: badges, timers and
    // counted deaths stay for the states that follow.
    const std::pair<std::string, std::function<void()>> states[] = {
        {"a new game", [&] { reach(10); }},
        {"teasers", [&] { reach(160, 160, 450); }},
        {"true death ahead", [&] { reach(950); }},
        {"everything open",
         [&] {
             reach(1000);
             for (const char* id :
                  {"prestige", "dungeon", "dungeon2", "dungeon3", "raid", "truedeath", "dungeonchallenge"})
                 hub().AddBadge(BadgeType::Portal, id);
         }},
        {"recharging",
         [&] {
             // All three recharge timers run at once and the coins are at zero, so the cards have
             // to find room for their waiting times together.
             director().TimerPortalRenewalRecharge->StartTimer(7200);
             director().TimerPortalTrueDeathRecharge->StartTimer(86400 * 3);
             director().Balance(StatCode::ExtraCurrency4).SetValue(0, true, false);
             director().TimerPortalCoinRecharge->StartTimer(3000);
             reach(1200);
         }},
        {"after a true death",
         [&] {
             // The death is counted first and the stage set low afterwards, which gives a game at
             // stage 20 that differs from a new one.
             trueDeaths().Add(1, false);
             reach(20);
         }},
        {"in a dungeon", [&] { enter(ConstantsManager::Dungeons::Three_Animosity); }},
        {"in the raid", [&] { enter(WorldManager::GetCurrentRaid()); }},
        {"in the challenge", [&] { enter(worlds().GetCurrentChallengeDungeon(false, true)); }},
    };
    for (const auto& [state, arrange] : states) {
        arrange();
        expectCardsFit(state);
    }
}

TEST_P(PortalLayoutTest, ThePreviewFitsForBothPortals) {
    // Shut below their stages, with the doubled renewal's extra line, and open with a reward in the millions.
    const std::pair<std::string, std::function<void()>> states[] = {
        {"a new game", [&] { reach(10); }},
        {"a first renewal", [&] { reach(400); }},
        {"later renewals",
         [&] {
             // Five renewals put the game past the doubled first ones, so the extra line seen at
             // stage 400 can come only from an event.
             renewals().Add(5, false);
             reach(1200);
         }},
    };
    for (const auto& [state, arrange] : states) {
        arrange();
        for (const PortalInfoViewType type : {PortalInfoViewType::Renewal, PortalInfoViewType::TrueDeath}) {
            showPortals();
            preview().Type = type;
            preview().Show();
            // Measured once the preview has come to rest, since positions in the middle of the
            // animation would say nothing about the fit.
            Play(AnimationsDone);
            EXPECT_EQ(UI::LayoutReport(), "") << state << ", portal " << static_cast<int>(type);
        }
    }
}

TEST_P(PortalLayoutTest, TheKeeperLeavesTheRageBarInSight) {
    // The keeper is drawn over the battlefield; the rage bar there must stay whole, on every shape of screen and each
    // time the hub opens.
    reach(1000);
    // Two rounds, with the hub left in between, because the second opening reuses what the first
    // one set up.
    for (int opening = 0; opening < 2; ++opening) {
        showPortals();
        Canvas::UpdateLayouts();
        SceneObject& keeper = Require(portals().Owner().Find("Keeper"));
        SceneObject& beside = Require(portals().Owner().Find("Keeper Beside"));
        // The keeper has two forms, and the one that is active is measured. Both rectangles are in
        // screen coordinates, so they can be compared although they belong to different views.
        const Rect line = RectTransform::Of(keeper.IsActive() ? keeper : beside).ScreenRect();
        const Rect bar = RectTransform::Of(hub().RageBarView()->Owner()).ScreenRect();
        EXPECT_TRUE(line.Intersection(bar).IsEmpty()) << "opening " << opening;
        hub().ShowMainView(MainView::Heroes);
        Play(AnimationsDone);
    }
}

// Runs the three tests on each of the five shapes, 15 in all. The last argument names them after
// the shape instead of a running number.
INSTANTIATE_TEST_SUITE_P(Shapes, PortalLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return info.param.Name; });

} // namespace
} // namespace Ravelnor::CurrentGame
