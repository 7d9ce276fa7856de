/*
 * Drives the statistics overlay of the running game and reads back its panels, labels and buttons.
 * The tests show or hide it directly, through a tab button or by a change of main view, let time
 * pass with Play, and then look at what is on display. Refreshes leave no trace of their own, so a
 * marker text is written into the damage label and a refresh is recognised by its disappearance.
 * The last two tests set up party and stat values first and compare them with the formatted text.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/UIStatsInfoView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/ShellScene.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* Sentinel = "unchanged";

/// The game with its statistics overlay.
class StatsInfoViewTest : public ShellScene {
protected:
    UIStatsInfoView& stats() { return *hub().StatsInfoView(); }

    // A panel must be switched on and also hang directly under the scroll content; one of the two
    // alone does not count as shown.
    bool showsPanel(const Ref<RectTransform>& panel) {
        return panel->Owner().IsActiveSelf() && panel->Owner().Parent() == &stats().ScrollContent->Owner();
    }

    /// Whether a refresh came since the sentinel was written.
    bool refreshedSince() { return stats().TxtDps->Text() != Sentinel; }
    // Call this just before the stretch of time under test. Without it the text of an earlier
    // refresh would pass for a new one.
    void markUnrefreshed() { stats().TxtDps->SetText(Sentinel); }
};

TEST_F(StatsInfoViewTest, ReopensOnTheLastTabFromTheTopWithThatTabDisabled) {
    stats().Show();
    EXPECT_TRUE(showsPanel(stats().InfoContainer));
    EXPECT_FALSE(stats().BtnInfo->Interactable());
    EXPECT_TRUE(stats().BtnStats->Interactable());

    // The number picks the tab: 2 is Stats and 1 is Info.
    stats().btnClickChangeStatsInfoViewType(2);
    Play(0.3);
    // Scrolled away from the top, so that the offset of 0 after reopening proves a reset.
    stats().ScrollContainer->ScrollTo(120);
    stats().ClickBtnClose();
    Play(0.3);
    ASSERT_FALSE(stats().IsVisible());

    stats().Show();
    Play(0.3);
    EXPECT_EQ(stats().ViewType, StatsInfoViewType::Stats);
    EXPECT_TRUE(showsPanel(stats().StatsContainer));
    EXPECT_FALSE(stats().InfoContainer->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(stats().ScrollContainer->Offset(), 0);
    // The content's cell takes the height of the panel on show, so the scroll range fits this tab.
    EXPECT_FLOAT_EQ(stats().ScrollContent->CellSize().Y, stats().StatsContainer->Height());
    EXPECT_TRUE(stats().BtnInfo->Interactable());
    EXPECT_FALSE(stats().BtnStats->Interactable());
}

TEST_F(StatsInfoViewTest, ATabButtonOpensAHiddenOverlayOnThatTab) {
    // Starts from the other tab, so the button has to switch the tab as well as open the overlay.
    stats().ViewType = StatsInfoViewType::Stats;
    stats().btnClickChangeStatsInfoViewType(1);
    EXPECT_TRUE(stats().IsVisible());
    EXPECT_EQ(stats().ViewType, StatsInfoViewType::Info);
    EXPECT_TRUE(showsPanel(stats().InfoContainer));

    hub().ShowMainView(MainView::Gear);
    Play(0.3);
    EXPECT_FALSE(stats().IsVisible()) << "switching main view leaves the overlay open";
}

TEST_F(StatsInfoViewTest, RefreshesEachSecondOfRealTimeWhileShownAndOnceForARankOnlyModeChange) {
    stats().Show();
    Play(0.2);
    // Opened at 0, marked at 0.2 and looked at when 0.8 has passed, then again at 1.2, on either
    // side of the refresh due at 1.
    markUnrefreshed();
    Play(0.6);
    EXPECT_FALSE(refreshedSince()) << "a refresh came before the second was up";
    Play(0.4);
    EXPECT_TRUE(refreshedSince());

    markUnrefreshed();
    // No time passes between the event and the check, so the timer cannot have caused this
    // refresh.
    director().OnRankOnlyModeChanged.Raise(director(), false);
    EXPECT_TRUE(refreshedSince());

    stats().Hide(0);
    Play(0.3);
    markUnrefreshed();
    director().OnRankOnlyModeChanged.Raise(director(), false);
    // Two seconds would hold two refreshes if the routine had outlived the hide.
    Play(2);
    EXPECT_FALSE(refreshedSince()) << "a hidden overlay refreshed";
    EXPECT_FALSE(stats().IsAutoRefreshing());
}

TEST_F(StatsInfoViewTest, ReopeningAtOnceLeavesOneRefreshRoutine) {
    // Opened at 0 and again at 0.35, before the hide is done: the first routine would wake at 1, 2, ... and the new
    // one wakes at 1.35, 2.35, ...
    stats().Show();
    Play(0.3);
    stats().Hide(0);
    Play(0.05);
    // The case needs the hide to be still under way: an object already inactive would not test an
    // overlap.
    ASSERT_TRUE(stats().Owner().IsActive());
    stats().Show();
    Play(1.15);
    // Marked at 1.5. The 0.7 that follow reach 2.2, past the first routine's wake at 2, and the
    // last 0.3 reach 2.5, past the new one's at 2.35.
    markUnrefreshed();
    Play(0.7);
    EXPECT_FALSE(refreshedSince()) << "a second routine refreshes beside the first";
    Play(0.3);
    EXPECT_TRUE(refreshedSince());
}

TEST_F(StatsInfoViewTest, TheInfoTabCountsOnlyThePartysHeroes) {
    Leveler& outsider = *At(director().Heroes, 3);
    // A high level makes the outsider's share large enough to change the sums if it were counted.
    outsider.SetLevel(50, true, true);
    director().HeroesActive->Remove(outsider, false, true);
    stats().Show();

    double dps = 0;
    double hp = 0;
    for (const Ref<Leveler>& member : director().HeroesActive->Levelers()) {
        dps += GetDps(*member);
        hp += GetMaxHP(*member);
    }
    EXPECT_EQ(stats().TxtDps->Text(), DoubleExtensions::ToStringShort(dps));
    EXPECT_EQ(stats().TxtHP->Text(), DoubleExtensions::ToStringShort(hp));
    EXPECT_THAT(stats().TxtBonuses->Text(), HasSubstr(" from hero upgrades\n"));
    EXPECT_THAT(stats().TxtPotentialBonuses->Text() + stats().TxtPotentialBonusesHp->Text(), Not(HasSubstr("damage ")));
}

TEST_F(StatsInfoViewTest, TheStatsTabShowsTimesRecordsAndTotals) {
    const std::vector<Ref<Stat>>& gameStats = director().GameStats;
    Stat& fastest = Require(FindStat(gameStats, StatCode::Fastest, AttributeValue::Faction_2));
    // 3725 seconds are 3600 + 120 + 5, hence 1h 2m 5s.
    fastest.SetValue(3725, false, false);
    Require(FindStat(gameStats, StatCode::Fastest, AttributeValue::Faction_1)).SetValue(0, false, false);
    Stat& kills = Require(FindStat(gameStats, StatCode::Total, AttributeValue::ObjectType_Enemy));
    // Adds only the difference, so the running total lands on 1,234,567 whatever was counted
    // before.
    kills.Add(1234567 - kills.CulmulativeValue(), true);
    // 90061 seconds are 86400 + 3600 + 60 + 1: one of each unit.
    director().TimePlayedRealTime = 90061;

    stats().btnClickChangeStatsInfoViewType(2);
    EXPECT_EQ(stats().TxtFastest1000->Text(), "1h 2m 5s");
    EXPECT_EQ(stats().TxtFastest500->Text(), "") << "a record never set shows nothing";
    EXPECT_EQ(stats().TxtTotalKills->Text(), "1,234,567");
    EXPECT_EQ(stats().TxtTimePlayedRealTime->Text(), "1d 1h 1m 1s");
    EXPECT_EQ(stats().TxtTotalGold->Text(),
              DoubleExtensions::ToStringShort(Require(FindStat(gameStats, StatCode::Gold)).CulmulativeValue()));
}

} // namespace
} // namespace Ravelnor::CurrentGame
