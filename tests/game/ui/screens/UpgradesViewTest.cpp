/*
 * Brings upgrades within reach, buys them and locks them again in the live game scene, and checks
 * which rows the Upgrades view lists, in what order and whether they fit. World upgrades come into
 * reach by the main world's level, which is set without events, so reach() refreshes the view
 * itself; a hero's level is set with events and the view has to follow unaided. Results are read
 * from the active rows under the scroll content. Rows outlive their time in the list and are
 * shared with the hero detail, so tests on their number compare with a count taken earlier.
 */
#include "../shell/ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/GridLayout.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Inspection.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Pointer.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/ui/ScreenLayout.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/screens/UIUpgradesView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {
namespace {

/// The game scene with the Upgrades view one tap away, the main world's upgrades within reach by its stage, and the
/// list read as the player sees it.
class UpgradesScene : public ShellScene {
protected:
    static constexpr double AnimationsDone = 0.5;
    /// Past the two rival banners at 100 and short of the next upgrade at 150.
    static constexpr int BannerStage = 140;

    explicit UpgradesScene(Screen display = {}) : ShellScene(display) {}

    UIUpgradesView& view() { return *hub().UpgradesView(); }
    Party& party() { return *director().HeroesActive; }
    Leveler& hero() { return *party().Levelers().front(); }
    Stat& gold() { return director().Balance(StatCode::Gold); }

    void show() {
        hub().ShowMainView(MainView::Upgrades);
        Play(AnimationsDone);
    }

    /// The main world's stage, without the events of a battle.
    void reach(int stage) {
        GameManager::MainWorldLevel().SetLevel(stage, false, false);
        // The quiet level change leaves the list as it was, so the view is told here. Tests call
        // show() before this when they want the rows listed.
        view().RefreshIfVisible();
    }

    Unlockable& worldUpgrade(std::string_view id) {
        for (const Ref<Unlockable>& each : GameManager::MainWorldLevel().Unlockables)
            if (each->Id == id)
                return *each;
        // Throws instead of returning null, so callers can use the reference unchecked and a wrong
        // id fails its test at once.
        throw std::runtime_error("no such world upgrade");
    }

    // Takes the rows in child order, which is their order from the top. Hidden rows stay among the
    // children, hence the check for active ones; a child that isn't a row yields null and is
    // passed over.
    std::vector<UIGenericInfoBarPartial*> shownRows() {
        std::vector<UIGenericInfoBarPartial*> rows;
        for (const auto& child : view().ScrollContent()->Owner().Children())
            if (auto* row = child->IsActiveSelf() ? child->Get<UIGenericInfoBarPartial>() : nullptr)
                rows.push_back(row);
        return rows;
    }

    /// The ids of the upgrades listed, from the top.
    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const UIGenericInfoBarPartial* row : shownRows())
            ids.push_back(row->Unlockable->Id);
        return ids;
    }

    // Searches every row made, not just those listed, so it also finds a hidden one. Gives null if
    // the upgrade has no row yet, which is why callers wrap it in Require.
    UIGenericInfoBarPartial* rowOf(const Unlockable& upgrade) {
        for (const Ref<UIGenericInfoBarPartial>& row : *view().InfoBars)
            if (row->Unlockable.Get() == &upgrade)
                return row.Get();
        return nullptr;
    }

    SceneObject& part(std::string_view path) { return Require(view().Owner().Find(path)); }
    std::string text(std::string_view path) { return Require(part(path).Get<Label>()).Text(); }
    Button& tab(std::string_view name) { return Require(part("Container/Tabs/" + std::string(name)).Get<Button>()); }

    // Presses by position, as a finger would. The order matters: the button is scrolled into view,
    // then the layouts are updated, and only then is its middle read, as an earlier reading would
    // point at where the button used to be.
    void press(Button& button) {
        ScrollIntoView(button.Owner());
        Canvas::UpdateLayouts();
        const Vec2 middle = RectTransform::Of(button.Owner()).ScreenRect().Center();
        Pointer::Current().Down(middle);
        Pointer::Current().Up(middle);
        Play(0.1);
    }
};

class UpgradesViewTest : public UpgradesScene {};

TEST_F(UpgradesViewTest, WithNothingToBuyTheListSaysSoAndTheTotalsStillShow) {
    show();
    EXPECT_TRUE(listed().empty());
    EXPECT_TRUE(part("Container/Scroll/Rows/Empty").IsActive());
    EXPECT_EQ(text("Container/Scroll/Rows/Empty"), "No upgrades currently available");
    // The expected text is worked out from the hero with the same formatter, so the test doesn't
    // depend on particular figures.
    EXPECT_EQ(text("Container/Totals/Dps"), DoubleExtensions::ToStringShort(GetDps(hero()), false));
    EXPECT_EQ(text("Container/Totals/HP"), DoubleExtensions::ToStringShort(GetMaxHP(hero()), false));
    EXPECT_EQ(UI::LayoutReport(), "");
}

TEST_F(UpgradesViewTest, ListsTheUpgradesInReachByLevelThenIdAndEachFilterItsOwn) {
    show();
    reach(BannerStage);
    EXPECT_FALSE(part("Container/Scroll/Rows/Empty").IsActive());
    // Lowest unlock level first, with the id settling ties: w05 and w06 both unlock at 100, so w05
    // comes before w06.
    const std::vector<std::string> all = {"w01", "w02", "w03", "w04", "w05", "w06"};
    EXPECT_EQ(listed(), all);

    // The four kinds split the six upgrades between them, 3 + 1 + 1 + 1. All is pressed last, so
    // the list is also seen to widen again after a narrow filter.
    const std::pair<const char*, std::vector<std::string>> filters[] = {{"Offense", {"w02", "w05", "w06"}},
                                                                        {"Defense", {"w03"}},
                                                                        {"Economic", {"w01"}},
                                                                        {"Misc", {"w04"}},
                                                                        {"All", all}};
    for (const auto& [name, expected] : filters) {
        press(tab(name));
        EXPECT_EQ(listed(), expected) << name;
        for (const char* other : {"All", "Offense", "Defense", "Economic", "Misc"})
            EXPECT_EQ(tab(other).Interactable(), std::string_view(other) != name) << name << " " << other;
    }

    // Showing the view again starts from All, at the top.
    press(tab("Defense"));
    // Leaves while Defense is chosen, so that finding All afterwards can't be a leftover of the
    // earlier state.
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    show();
    EXPECT_EQ(view().ViewType(), UpgradesViewType::All);
    EXPECT_EQ(listed(), all);
}

TEST_F(UpgradesViewTest, BuyingOneBannerPutsItsRivalOutOfEveryListForAsLongAsItStands) {
    show();
    reach(BannerStage);
    gold().Add(1e6, true);
    // The purchase goes through the row's own button, so the list has to react to the buying
    // without a refresh from the test.
    press(*Require(rowOf(worldUpgrade("w05"))).BtnBuy);
    ASSERT_TRUE(worldUpgrade("w05").Unlocked);
    // Two rows go for one purchase: w05 because it is owned, w06 because its rival is.
    EXPECT_EQ(listed(), (std::vector<std::string>{"w01", "w02", "w03", "w04"}));
    press(tab("Offense"));
    EXPECT_EQ(listed(), (std::vector<std::string>{"w02"}));

    // Back below the banners' stage the bought one is lost; when the road reaches them again both are for sale.
    reach(BannerStage - 50);
    // The stage is now 140 - 50 = 90, short of the banners' 100.
    ASSERT_FALSE(worldUpgrade("w05").Unlocked);
    reach(BannerStage);
    // The Offense filter is still on, so only its three are expected, not all six.
    EXPECT_EQ(listed(), (std::vector<std::string>{"w02", "w05", "w06"}));
}

TEST_F(UpgradesViewTest, AnUpgradeLockedWithinReachComesBackWhileItsOwnEventIsRaised) {
    show();
    reach(BannerStage);
    Unlockable& markers = worldUpgrade("w01");
    markers.Unlock(true);
    // w01 heads the list whenever it is listed, so the front row alone tells whether it is in or
    // out.
    EXPECT_EQ(listed().front(), "w02");

    // The view answers the lock by listing the upgrade again, and so subscribes anew to the event being raised.
    markers.Lock(true);
    // Nothing refreshes the view between the lock and this check; it has to hear of the lock by
    // itself.
    EXPECT_EQ(listed().front(), "w01");
    const std::vector<const Object*> owners = markers.OnUnlocked.Subscribers();
    // Counts the view among the owners subscribed to the event. A second subscription added beside
    // the first would give 2 here, and the view would then answer each later unlock twice.
    EXPECT_EQ(std::count(owners.begin(), owners.end(), &view()), 1) << "replaced, not doubled";

    // A second round shows that the subscription made while the event was being raised does work.
    markers.Unlock(true);
    EXPECT_EQ(listed().front(), "w02");
}

TEST_F(UpgradesViewTest, AHerosUpgradesFollowItsLevelAndLeaveWithIt) {
    show();
    // Kept for the whole test, because hero() looks up the front of the party on each call and
    // couldn't find this one once it is removed.
    Leveler& member = hero();
    Unlockable* first = nullptr;
    // Picks the hero's own upgrade with the lowest level among those that must be bought by hand.
    // Upgrades whose parent is another leveler are skipped, and on equal levels the earlier one is
    // kept.
    for (const Ref<Unlockable>& each : member.GetUnlockables())
        if (!each->AutoUnlock && !each->Unlocked && each->ParentLeveler.Get() == &member &&
            (!first || each->UnlockLevel < first->UnlockLevel))
            first = each.Get();
    ASSERT_NE(first, nullptr);

    // Its level reached while the view is shown.
    member.SetLevel(first->UnlockLevel, true, true);
    Play(0.1);
    EXPECT_NE(std::find(listed().begin(), listed().end(), first->Id), listed().end());

    member.SetLevel(1000, true, true);
    Play(0.1);
    // Makes sure an automatic upgrade really lies within level 1000; without one, the check that
    // none is listed would pass for nothing.
    bool autoUnlockInReach = false;
    for (const Ref<Unlockable>& each : member.GetUnlockables())
        autoUnlockInReach |= each->AutoUnlock && each->UnlockLevel <= 1000;
    ASSERT_TRUE(autoUnlockInReach);
    int previousLevel = 0;
    for (const UIGenericInfoBarPartial* row : shownRows()) {
        EXPECT_FALSE(row->Unlockable->AutoUnlock) << row->Unlockable->Id;
        EXPECT_FALSE(row->Unlockable->Unlocked) << row->Unlockable->Id;
        // Equal levels are allowed, as several upgrades may share one; only a step back is wrong.
        EXPECT_GE(row->Unlockable->UnlockLevel, previousLevel) << row->Unlockable->Id;
        previousLevel = row->Unlockable->UnlockLevel;
    }

    // Out of the party, its rows stay made and hidden.
    const std::size_t made = view().InfoBars->size();
    party().Remove(member, false, true);
    view().Refresh();
    // The main world's stage isn't raised in this test, so with the hero gone nothing is left to
    // list.
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(view().InfoBars->size(), made);
    EXPECT_FALSE(Require(rowOf(*first)).Owner().IsActiveSelf());
}

TEST_F(UpgradesViewTest, RowsAreMadeOnceAndSharedWithTheHeroDetail) {
    show();
    reach(BannerStage);
    const std::size_t made = view().InfoBars->size();
    // At least the six world upgrades have rows by now; others may have been made before, so the
    // exact number isn't fixed.
    EXPECT_GE(made, 6u);
    view().Refresh();
    press(tab("Offense"));
    press(tab("All"));
    EXPECT_EQ(view().InfoBars->size(), made);
    // Compares the handles, not the contents: both views must hold the very same collection.
    EXPECT_EQ(view().InfoBars, hub().HeroInfoView()->InfoBars);
}

TEST_F(UpgradesViewTest, RowsMadeAheadWhileHiddenStayOutOfSightAndAreTheOnesTheListShows) {
    // Set directly and before any show(), so that the rows can only come from PrepareRows.
    GameManager::MainWorldLevel().SetLevel(BannerStage, false, false);
    const std::size_t before = view().InfoBars->size();
    // The argument limits the rows made in one call, and the result tells whether more are
    // waiting. With six in reach the first call makes 4 and returns true, the second makes the
    // other 2 and returns false, and a third makes none.
    EXPECT_TRUE(view().PrepareRows(4)) << "two more are still to make";
    EXPECT_EQ(view().InfoBars->size(), before + 4);
    EXPECT_FALSE(view().PrepareRows(4));
    ASSERT_EQ(view().InfoBars->size(), before + 6);
    // Starts at the earlier count, so only the rows made by these calls are looked at.
    for (std::size_t i = before; i < view().InfoBars->size(); ++i)
        EXPECT_FALSE((*view().InfoBars)[i]->Owner().IsActiveSelf());
    EXPECT_FALSE(view().PrepareRows(4));
    EXPECT_EQ(view().InfoBars->size(), before + 6);

    show();
    EXPECT_EQ(listed(), (std::vector<std::string>{"w01", "w02", "w03", "w04", "w05", "w06"}));
    EXPECT_EQ(view().InfoBars->size(), before + 6) << "no row made twice";
}

TEST_F(UpgradesViewTest, TheHubRefreshesItWhenCachedValuesGoStale) {
    show();
    // Not done by reach(), which would refresh the view itself and leave nothing for the event to
    // prove.
    GameManager::MainWorldLevel().SetLevel(BannerStage, false, false);
    EXPECT_TRUE(listed().empty());
    director().OnCacheInvalidated.Raise(director(), true);
    EXPECT_EQ(listed().size(), 6u);
}

TEST_F(UpgradesViewTest, LeavingTheViewClearsTheUpgradeBadgesOnceItHasBeenShown) {
    // Counts afresh on each call, so the same lambda serves before and after the view is left.
    const auto pending = [this] {
        const std::vector<BadgeItem>& items = hub().BadgeItems();
        return std::count_if(items.begin(), items.end(),
                             [](const BadgeItem& item) { return item.BadgeType == BadgeType::Upgrade; });
    };
    hub().AddBadge(BadgeType::Upgrade, "w01");
    hub().ShowMainView(MainView::Gear);
    hub().ShowMainView(MainView::Quests);
    Play(AnimationsDone);
    EXPECT_EQ(pending(), 1) << "two other views leave it";

    // The badge may go only after a visit to the view, and then on the way out, so the test enters
    // and leaves again.
    show();
    hub().ShowMainView(MainView::Heroes);
    Play(AnimationsDone);
    EXPECT_EQ(pending(), 0);
    EXPECT_FALSE(hub().BadgeUpgrades()->Owner().IsActiveSelf());
}

class UpgradesLayoutTest : public UpgradesScene, public testing::WithParamInterface<Screen> {
protected:
    UpgradesLayoutTest() : UpgradesScene(GetParam()) {}
};

TEST_P(UpgradesLayoutTest, EveryFilterFitsFromTopToFoot) {
    show();
    EXPECT_EQ(UI::LayoutReport(), "") << "empty";
    // Fills the lists with far more than a new game has, and gives gold enough that price isn't
    // what holds a purchase back.
    reach(1000);
    hero().SetLevel(1000, true, true);
    gold().Add(1e30, true);
    for (const char* filter : {"All", "Offense", "Defense", "Economic", "Misc"}) {
        press(tab(filter));
        ScrollView& list = *view().ScrollContainer();
        // The largest offset is read after the tab is pressed, because each filter lists other
        // rows and so scrolls a different distance.
        for (const float offset : {0.0f, list.MaxOffset()}) {
            list.ScrollTo(offset);
            Play(0.1);
            EXPECT_EQ(UI::LayoutReport(), "") << filter << " at " << offset;
        }
    }

    // The totals have room for the widest short numbers: three figures and the broadest suffix.
    for (const char* widest : {"99.9ww", "999mm"}) {
        // Written straight into the labels, as the hero's real totals wouldn't reach these widths
        // on demand. Only the layouts are updated afterwards, with no time played that could let
        // the view write its own figures back.
        Require(part("Container/Totals/Dps").Get<Label>()).SetText(widest);
        Require(part("Container/Totals/HP").Get<Label>()).SetText(widest);
        Canvas::UpdateLayouts();
        EXPECT_EQ(UI::LayoutReport(), "") << widest;
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, UpgradesLayoutTest,
                         testing::Values(Screen{540, 960}, Screen{960, 540}, Screen{540, 1170}, Screen{720, 960}),
                         [](const auto& info) {
                             // Gives names such as 540x960. Googletest wants each name unique and
                             // free of spaces and punctuation, which width and height joined by a
                             // letter satisfy.
                             return std::to_string(info.param.Width) + "x" + std::to_string(info.param.Height);
                         });

} // namespace
} // namespace Ravelnor::CurrentGame
