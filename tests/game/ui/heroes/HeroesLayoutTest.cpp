/*
 * Checks the whole screen for layout faults in three screen shapes, with the first five heroes of
 * the game active. One test covers the rage bar and two tabs of the statistics view, the other
 * forces very wide amounts into the currency counters and the hero rows. Both end in a layout
 * report that must be an empty string, so a failure prints the report itself.
 */
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/ui/ScreenLayout.h"
#include "game/ui/heroes/UIRageBarView.h"
#include "game/ui/heroes/UIRagePartial.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/shell/ShellScene.h"
#include "game/ui/shell/bars/UICurrencyBarView.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {
namespace {

// Name becomes the suffix of the test's name, so it must be unique and made of letters, digits or
// underscores.
struct Shape {
    const char* Name;
    Screen Display;
};

const Shape Shapes[] = {{"Portrait", {540, 960}}, {"Landscape", {960, 540}}, {"TallPhone", {540, 1170}}};

/// The game on a screen of each shape, with a full party.
class HeroesLayoutTest : public ShellScene, public testing::WithParamInterface<Shape> {
protected:
    HeroesLayoutTest() : ShellScene(GetParam().Display) {
        // Only heroes who are not active yet are set to level 1; one who is active from the start
        // keeps its level.
        for (int i = 0; i < 5; ++i)
            if (Leveler& hero = *At(director().Heroes, i); !hero.IsActive)
                hero.SetLevel(1, true, true);
        Play(1);
    }
};

TEST_P(HeroesLayoutTest, TheRageBarAndBothTabsOfTheStatisticsPassTheLayoutCheck) {
    const UIRageBarView& bar = *hub().RageBarView();
    const Rect screen{{0, 0},
                      {static_cast<float>(GetParam().Display.Width), static_cast<float>(GetParam().Display.Height)}};
    // Each button must be active and hold a hero before its box is measured, since the bounds of a
    // hidden or empty button would prove nothing.
    for (const Ref<UIRagePartial>& button : bar.RageContainers()) {
        ASSERT_TRUE(button->Owner().IsActiveSelf() && button->Leveler()) << button->Owner().Name;
        const Rect box = RectTransform::Of(button->Owner()).ScreenRect();
        // Only the left and right edges are compared, and touching the edge is allowed: on a
        // screen 540 wide a box from 0 to 540 passes.
        EXPECT_TRUE(box.Min.X >= screen.Min.X && box.Max.X <= screen.Max.X)
            << button->Owner().Name << " off the screen";
    }
    EXPECT_EQ(UI::LayoutReport(UI::LayoutScope::WholeScreen), "");

    UIStatsInfoView& stats = *hub().StatsInfoView();
    stats.Show();
    Play(0.5);
    // The whole screen: on a tall phone the frame must end above the row of main options.
    EXPECT_EQ(UI::LayoutReport(UI::LayoutScope::WholeScreen), "") << "Party tab";
    stats.btnClickChangeStatsInfoViewType(2);
    Play(0.5);
    EXPECT_EQ(UI::LayoutReport(UI::LayoutScope::WholeScreen), "") << "Records tab";
}

TEST_P(HeroesLayoutTest, TheWidestAmountsKeepClearOfTheirIconsAndOfTheBuyButtons) {
    // As wide as the short form of a late game's numbers gets.
    for (const Ref<UICurrencyPartial>& counter : hub().CurrencyBarView()->CurrencyPartials)
        Require(counter->Owner().Find("Amount")).Get<Label>()->SetText("88.8mm");
    // The texts go straight into the labels, and nothing is played or refreshed before the report,
    // so the report sees these forced widths.
    for (const Ref<UIGenericInfoBarPartial>& row :
         hub().HeroView()->Owner().GetAllInChildren<UIGenericInfoBarPartial>()) {
        row->TxtDps->SetText("88.8mm");
        row->TxtHP->SetText("6.79mm");
    }
    EXPECT_EQ(UI::LayoutReport(UI::LayoutScope::WholeScreen), "");
}

INSTANTIATE_TEST_SUITE_P(Shapes, HeroesLayoutTest, testing::ValuesIn(Shapes),
                         [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.Name); });

} // namespace
} // namespace Ravelnor::CurrentGame
