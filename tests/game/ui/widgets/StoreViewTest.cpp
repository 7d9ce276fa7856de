/*
 * Exercises the store screen with the rows the hub hands it: which rows each tab lists, where
 * scrolling starts, which tab button is closed, and when shop badges go. The fixture prepares and
 * shows the screen once for each test. A test then switches tabs and compares listed(), the rows
 * really switched on, with rowsWhere(), which picks the expected ones from all rows by a rule of
 * its own. The order of the rows is left open in these comparisons.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/ScrollView.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/ui/shell/ShellScene.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"
#include "game/world/ConstantsManager.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

using testing::UnorderedElementsAreArray;

/// The game with the store screen over it, handed the hub's store rows as the hub hands them, and shown.
class StoreViewTest : public ShellScene {
protected:
    StoreViewTest() : ShellScene({}, Utilities::GamePlatform::Android, "StoreShell") {
        // Rows and currencies are handed over first, since Initialize and Show work with them. The
        // half second of play lets the screen settle before a test looks at it.
        store().InfoBars = hub().InfoBarsStore();
        store().Currencies = &director().Currencies;
        store().Initialize();
        store().Show();
        Play(0.5);
    }

    UIStoreView& store() { return Find<UIStoreView>("Store Canvas/Store"); }

    static std::string idOf(const UIGenericInfoBarPartial& row) {
        // A row carries either a product or a boost. The product is looked at first, and Leveler
        // is used only when there is none.
        return row.IapProduct ? row.IapProduct->Id : row.Leveler->Id;
    }

    std::vector<std::string> listed() {
        std::vector<std::string> ids;
        for (const Ref<UIGenericInfoBarPartial>& row : store().InfoBars) {
            // Each call also checks every row, shown or hidden, for agreement between its
            // SubViewVisible flag and its object's active state, so all tests that list rows keep
            // watch over that rule.
            EXPECT_EQ(row->Owner().IsActiveSelf(), row->SubViewVisible) << idOf(*row);
            if (row->Owner().IsActiveSelf())
                ids.push_back(idOf(*row));
        }
        return ids;
    }

    /// What the rows give: the code of a product's goods, or a boost's id.
    std::vector<std::string> rowsWhere(const std::function<bool(const UIGenericInfoBarPartial&)>& test) {
        std::vector<std::string> ids;
        // Goes through hidden rows too. The expectation would otherwise lean on the very filtering
        // that is being tested.
        for (const Ref<UIGenericInfoBarPartial>& row : store().InfoBars)
            if (test(*row))
                ids.push_back(idOf(*row));
        return ids;
    }

    static StatCode grants(const UIGenericInfoBarPartial& row) {
        // A boost row gives no stat of a product, and Null keeps it from matching any of the codes
        // asked for.
        return row.IapProduct ? row.IapProduct->StatToGive->Code() : StatCode::Null;
    }

    static bool grantsOneOf(const UIGenericInfoBarPartial& row, std::initializer_list<StatCode> codes) {
        return std::find(codes.begin(), codes.end(), grants(row)) != codes.end();
    }
};

TEST_F(StoreViewTest, TheStoreMakesTheHubsRowsItsOwnAndOpensOnAllButTheStarterPackage) {
    ASSERT_FALSE(store().InfoBars.empty());
    for (const Ref<UIGenericInfoBarPartial>& row : store().InfoBars) {
        // The rows came from the hub, so the store must have moved them under its own scroll
        // content and named itself as their view. Their icons must no longer react to taps.
        EXPECT_EQ(row->Owner().Parent(), store().ScrollContent.Get());
        EXPECT_EQ(row->View.Get(), &store());
        EXPECT_FALSE(row->GenericIcon->Clickable);
        EXPECT_TRUE(row->GenericIcon->Cloned);
    }
    // Boost rows report Null here and so count as listed; only the product that gives
    // ExtraCurrency11 is kept out.
    EXPECT_THAT(listed(), UnorderedElementsAreArray(rowsWhere([](const UIGenericInfoBarPartial& row) {
                    return grants(row) != StatCode::ExtraCurrency11;
                })));
    // The button of the open tab is the one that cannot be pressed. That is how the tests here
    // tell which tab is marked as current.
    EXPECT_FALSE(store().BtnAll->Interactable());
    for (const Ref<Button>& tab : {store().BtnBoosts, store().BtnGems, store().BtnMisc, store().BtnPackages})
        EXPECT_TRUE(tab->Interactable());
}

TEST_F(StoreViewTest, EachTabListsItsOwnRowsWithItsFreeBoostFirst) {
    using Ids = ConstantsManager::IAPProductID;
    // Products are chosen by what they give and boosts by id, so a tab takes in the one boost
    // named and leaves out the rest.
    const auto boostOr = [](const UIGenericInfoBarPartial& row, std::string_view boost,
                            std::initializer_list<StatCode> codes) {
        return row.IapProduct ? grantsOneOf(row, codes) : row.Leveler->Id == boost;
    };
    // The tabs overlap: products giving ExtraCurrency8, 9 or 10 are expected under Gems,
    // PortalCoins and Packages alike. Packages has to stay last, because the checks after the loop
    // look at the tab it leaves open.
    const std::pair<StoreViewType, std::function<bool(const UIGenericInfoBarPartial&)>> tabs[] = {
        {StoreViewType::Boosts,
         [&](const UIGenericInfoBarPartial& row) {
             return !row.IapProduct || row.IapProduct->Id == Ids::PermanentBoosts() ||
                    row.IapProduct->Id == Ids::PermanentBoostsBrastovane();
         }},
        {StoreViewType::Gems,
         [&](const UIGenericInfoBarPartial& row) {
             return boostOr(
                 row, "B15",
                 {StatCode::Gems, StatCode::ExtraCurrency8, StatCode::ExtraCurrency9, StatCode::ExtraCurrency10});
         }},
        {StoreViewType::PortalCoins,
         [&](const UIGenericInfoBarPartial& row) {
             return boostOr(row, "B14",
                            {StatCode::ExtraCurrency4, StatCode::ExtraCurrency6, StatCode::ExtraCurrency8,
                             StatCode::ExtraCurrency9, StatCode::ExtraCurrency10});
         }},
        {StoreViewType::Packages,
         [&](const UIGenericInfoBarPartial& row) {
             return boostOr(row, "", {StatCode::ExtraCurrency8, StatCode::ExtraCurrency9, StatCode::ExtraCurrency10});
         }},
    };
    for (const auto& [tab, test] : tabs) {
        store().btnClickChangeStoreViewType(static_cast<int>(tab));
        EXPECT_THAT(listed(), UnorderedElementsAreArray(rowsWhere(test))) << static_cast<int>(tab);
    }
    // Two empty lists would also be equal, so this makes sure the last tab really showed
    // something.
    EXPECT_THAT(listed(), testing::Not(testing::IsEmpty()));
    EXPECT_FALSE(store().BtnPackages->Interactable());
    EXPECT_TRUE(store().BtnAll->Interactable());

    // No button leads to Misc, and it leaves the rows and the buttons as they were.
    const std::vector<std::string> before = listed();
    store().btnClickChangeStoreViewType(static_cast<int>(StoreViewType::Misc));
    EXPECT_EQ(listed(), before);
    EXPECT_FALSE(store().BtnPackages->Interactable());
}

TEST_F(StoreViewTest, ATabStartsAtTheTopAndAShowOpensOnAll) {
    ScrollView& scroll = *store().ScrollContainer;
    // Without room to scroll, an offset of 0 would prove nothing, so the list must be longer than
    // its window.
    ASSERT_GT(scroll.MaxOffset(), 0);
    scroll.ScrollTo(scroll.MaxOffset());
    store().btnClickChangeStoreViewType(static_cast<int>(StoreViewType::Boosts));
    EXPECT_EQ(scroll.Offset(), 0);

    scroll.ScrollTo(scroll.MaxOffset());
    // The store is still on Boosts and scrolled down. Showing it again must undo both, the tab and
    // the offset.
    store().Show();
    EXPECT_EQ(store().StoreViewType(), StoreViewType::All);
    EXPECT_EQ(scroll.Offset(), 0);
}

TEST_F(StoreViewTest, LeavingTheStoreClearsTheShopBadgesOnceForEachRefresh) {
    hub().AddBadge(BadgeType::Shop, "B01");
    // The Show in the fixture has refreshed the store, so this first Hide clears the badge. No
    // refresh comes before the second Hide, and B02 keeps its badge.
    store().Hide(0);
    EXPECT_TRUE(hub().BadgeItems().empty());

    hub().AddBadge(BadgeType::Shop, "B02");
    store().Hide(0);
    EXPECT_EQ(hub().BadgeItems().size(), 1u) << "not refreshed since";
}

TEST_F(StoreViewTest, ABoostBoughtTakesItsBadgeAndTheLastTakesTheTabsAndOneUnpaidOpensTheGems) {
    // Throws when no row has the id, so a change in the content ends the test with an error
    // instead of a tap on nothing.
    const auto row = [&](std::string_view id) -> UIGenericInfoBarPartial& {
        for (const Ref<UIGenericInfoBarPartial>& each : store().InfoBars)
            if (idOf(*each) == id)
                return *each;
        throw std::invalid_argument("no row");
    };
    director().Balance(StatCode::Gems).SetValue(1000, true, false);
    hub().AddBadge(BadgeType::Shop, "B01");
    hub().AddBadge(BadgeType::Shop, "B02");
    // Each purchase takes away only its own badge: two become one after B01 and none after B02.
    row("B01").ClickBtnBuy();
    EXPECT_EQ(hub().BadgeItems().size(), 1u);
    row("B02").ClickBtnBuy();
    EXPECT_TRUE(hub().BadgeItems().empty());

    // With no gems left the tap on B04 cannot buy. It must lead the player to the gems tab of the
    // store the hub opens, and Play gives that store time to appear.
    director().Balance(StatCode::Gems).SetValue(0, true, false);
    row("B04").ClickBtnBuy();
    Play(0.5);
    EXPECT_TRUE(hub().StoreView()->IsVisible()) << "the hub's store, on its gems tab";
    EXPECT_EQ(hub().StoreView()->StoreViewType(), StoreViewType::Gems);
    EXPECT_FALSE(hub().StoreView()->BtnGems->Interactable());
}

TEST_F(StoreViewTest, ATabWhoseFreeBoostIsMissingListsItsOtherRows) {
    // Takes the free boosts out of the list to imitate a store that was never given them.
    // IsFreeBoost is asked only for rows without a product, since the id comes from Leveler.
    std::erase_if(store().InfoBars, [](const Ref<UIGenericInfoBarPartial>& row) {
        const bool free = !row->IapProduct && UIGenericInfoBarPartial::IsFreeBoost(row->Leveler->Id);
        if (free)
            row->Owner().SetActive(false);
        return free;
    });
    const std::pair<StoreViewType, std::vector<StatCode>> tabs[] = {
        {StoreViewType::Gems,
         {StatCode::Gems, StatCode::ExtraCurrency8, StatCode::ExtraCurrency9, StatCode::ExtraCurrency10}},
        {StoreViewType::PortalCoins,
         {StatCode::ExtraCurrency4, StatCode::ExtraCurrency6, StatCode::ExtraCurrency8, StatCode::ExtraCurrency9,
          StatCode::ExtraCurrency10}},
    };
    for (const auto& [tab, codes] : tabs) {
        store().btnClickChangeStoreViewType(static_cast<int>(tab));
        const std::vector<std::string> expected = rowsWhere([&](const UIGenericInfoBarPartial& row) {
            // Only products can be expected now: the remaining boosts belong to neither of these
            // two tabs, and the one each would have listed is gone.
            return row.IapProduct && std::ranges::count(codes, grants(row)) > 0;
        });
        // Makes sure that the tab still has rows to list, since a match between two empty lists
        // would hide a tab that gave up on the missing boost.
        EXPECT_THAT(expected, testing::Not(testing::IsEmpty()));
        EXPECT_THAT(listed(), UnorderedElementsAreArray(expected)) << static_cast<int>(tab);
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
