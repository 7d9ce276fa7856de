/*
 * Checks the hero list by changing the party, the balances or the game's modes and then comparing
 * the order of its rows, its note, its buttons and its prices. Each test starts from a party of
 * one hero, which the fixture's constructor sets up, and hires more where it needs them. Most
 * changes are followed by a call to Refresh before the list is read. The tests on moving balances
 * leave that call out on purpose, because there the row has to follow the balance by itself.
 */
#include "HeroScreens.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/RecordMembers.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"

namespace Ravelnor::CurrentGame {
namespace {

using Names = std::vector<std::string>;

class HeroListTest : public HeroScreens {
protected:
    HeroListTest() {
        // Replaces whatever party the scene starts with, so the expected rows can be written out
        // in full. HU3 at slot 600 is part of every test below, also where no line of the test
        // hires it.
        party().RemoveAll(false, false, false);
        hire("HU3", 600);
    }

    // One label serves all the notes: the empty party, the rank mode, the reserve hint and the
    // empty recruit tab.
    std::string note() { return view().TxtEmpty->Text(); }
    // A badge image that does not exist counts as not shown, so no caller has to test for null.
    static bool shown(const Ref<Image>& image) { return image && image->Owner().IsActiveSelf(); }
};

TEST_F(HeroListTest, TheActiveTabListsThePartyByItsSlotsWithTheMiddleOfTheFrontFirst) {
    party().RemoveAll(false, false, false);
    // The slots listed come out as 300, 200, 500, 700, 600, which is neither the order of joining
    // nor that of the numbers: 300 goes before 200, and 700 before 600.
    const std::pair<const char*, int> joined[] = {{"HU3", 700}, {"HU1", 600}, {"HD2", 500}, {"HE1", 300}, {"HE3", 200}};
    for (const auto& [id, slot] : joined)
        hire(id, slot);
    view().Refresh();
    // The extra parentheses keep the commas inside the braces from being read as further arguments
    // of the macro.
    EXPECT_EQ(listed(), (Names{"Formation", "HE1", "HE3", "HD2", "HU3", "HU1", "Commands"}));
}

TEST_F(HeroListTest, TheFormationAndTheCommandsWaitForAThirdHeroEverActive) {
    // Makes two heroes with the fixture's HU3, one short of what the formation needs.
    hire("HU1", 300);
    view().Refresh();
    EXPECT_EQ(listed(), (Names{"HU1", "HU3"})) << "neither the formation nor the commands";

    hire("HD2", 500);
    view().Refresh();
    EXPECT_EQ(listed().front(), "Formation");
    // Shards have never been earned: the commands show only once the party is listed.
    EXPECT_EQ(listed().back(), "Commands");
}

TEST_F(HeroListTest, AnEmptyPartyStillOffersTheCommandsOnceShardsWereEarned) {
    hire("HU1", 300);
    // The third hero. Once three have been active the formation stays, even though the party is
    // emptied below.
    hire("HD2", 500);
    // Earning shards is what keeps the commands in view without a party. It has to come before the
    // refresh that reads it.
    balance(StatCode::ExtraCurrency1).Add(5, true);
    party().RemoveAll(false, false, true);
    view().Refresh();
    EXPECT_EQ(listed(), (Names{"Formation", "Note", "Commands"}));
    EXPECT_EQ(note(), "You don't have any active heroes.\nTap the 'Reserve' tab above to add heroes to your party!");
    EXPECT_FALSE(view().BtnReclaimAll->Interactable());
    EXPECT_FALSE(view().BtnAutoRank->Interactable());
    // A loadout can fill an empty party, so this button stays enabled while reclaiming and ranking
    // have no hero to work on.
    EXPECT_TRUE(view().BtnLoadLoadout->Interactable());
}

TEST_F(HeroListTest, RankOnlyModeReplacesTheCommandsWithANote) {
    hire("HU1", 300);
    hire("HD2", 500);
    // The note takes the place at the end where the commands would stand; the party's rows are
    // listed as usual.
    director().RankOnlyMode = true;
    view().Refresh();
    EXPECT_EQ(listed(), (Names{"Formation", "HU1", "HD2", "HU3", "Note"}));
    EXPECT_EQ(note(), "(Hero level = rank level during dungeons/raids)");
    director().RankOnlyMode = false;
}

TEST_F(HeroListTest, TheReserveListsTheGuardiansFactionFirstUnderItsHint) {
    // Hired without a slot, so they are recruited but stay out of the party, which is what the
    // Reserve tab lists.
    for (const char* id : {"HE1", "HU1", "HD2", "HH2"})
        hire(id);
    // Builds the expected ids from the list's own rows in their present order, keeping heroes that
    // are recruited and not in the party. The test thus checks who is listed and how they are
    // grouped, not how the rows are sorted within a group.
    const auto reserve = [&](auto keep) {
        Names ids{"Note"};
        for (const Ref<UIGenericInfoBarPartial>& row : *view().InfoBars)
            if (row->Leveler->IsActive && !party().IsInParty(*row->Leveler) && keep(*row->Leveler))
                ids.push_back(row->Leveler->Id);
        return ids;
    };
    showTab(HeroViewType::Reserve);
    EXPECT_EQ(listed(), reserve([](const Leveler&) { return true; }));
    EXPECT_TRUE(note().starts_with("These heroes are in reserve.")) << note();

    Leveler& guardian = *director().Guardians.front();
    director().GuardiansActive->Add(guardian, BattleSlot::Guardian, true, true);
    // Needs a Faction attribute on each leveler passed in, as the result of the search is used
    // without a test for the end.
    const auto factionOf = [](const Leveler& each) {
        return std::find_if(each.Attributes.begin(), each.Attributes.end(),
                            [](const Attribute& a) { return a.Name == AttributeName::Faction; })
            ->Value;
    };
    Names expected = reserve([&](const Leveler& each) { return factionOf(each) == factionOf(guardian); });
    const Names others = reserve([&](const Leveler& each) { return factionOf(each) != factionOf(guardian); });
    // Both lists begin with the note, so the second one's is skipped and the note stays once at
    // the top.
    expected.insert(expected.end(), others.begin() + 1, others.end());
    // These two make sure that both groups have a hero, or the order would prove nothing. With
    // four in reserve and one of them of the guardian's faction, others holds 4 entries with its
    // note and expected holds 5.
    ASSERT_GT(others.size(), 1u);
    ASSERT_LT(others.size(), expected.size());
    EXPECT_EQ(listed(), expected);
}

TEST_F(HeroListTest, TheRecruitTabCountsTheFoundHeroesAndListsTheCheapestFirst) {
    for (const auto& [id, level] : {std::pair{"HD2", 30}, {"HU1", 10}, {"HE1", 20}}) {
        hero(id).IsUnlocked = true;
        // The required level is the price by which the tab sorts. The heroes are given 30, 10 and
        // 20, so the order of this loop cannot pass for the sorted one.
        hero(id).RequiredExternalLevelersLevel = level;
    }
    showTab(HeroViewType::Recruit);
    EXPECT_EQ(listed(), (Names{"HU1", "HE1", "HD2"}));
    // Counts each unlocked hero, recruited ones included, so the number can be larger than that of
    // the rows listed.
    const int found = static_cast<int>(std::count_if(director().Heroes.begin(), director().Heroes.end(),
                                                     [](const Ref<Leveler>& each) { return each->IsUnlocked; }));
    EXPECT_EQ(view().TxtFound->Text(),
              "Heroes Found\n" + std::to_string(found) + "/" + std::to_string(director().Heroes.size()));
    EXPECT_TRUE(view().FoundContainer->Owner().IsActiveSelf());
    EXPECT_FALSE(view().TotalContainer->Owner().IsActiveSelf());
    EXPECT_FALSE(view().BtnRecruit->Interactable());

    // Leaves unlocked just those who are already recruited, so that nobody remains to be offered.
    for (const Ref<Leveler>& each : director().Heroes)
        each->IsUnlocked = each->IsActive;
    view().Refresh();
    EXPECT_EQ(note(), "There are currently no heroes available to recruit.\nKeep adventuring, more heroes are out "
                      "there to discover!");
}

TEST_F(HeroListTest, TheHubOpensTheListOnAGivenTab) {
    hire("HU1");
    // The hub takes the tab as a plain number, hence the cast.
    hub().ShowViewHeroes(static_cast<int>(HeroViewType::Reserve));
    EXPECT_EQ(view().HeroViewType, HeroViewType::Reserve);
    EXPECT_EQ(listed(), (Names{"Note", "HU1"}));
    EXPECT_FALSE(view().BtnReserve->Interactable());

    hub().ShowMainView(MainView::Heroes);
    EXPECT_EQ(view().HeroViewType, HeroViewType::Active) << "showing the list always starts on Active";
}

TEST_F(HeroListTest, TheBuyCountCyclesToMaxAndBackAndPricesTheRows) {
    // The list has one step more than the hero detail: after 100 comes 100000, shown as max, and
    // then 1 again.
    const std::pair<int, const char*> steps[] = {
        {10, "X 10"}, {25, "X 25"}, {100, "X 100"}, {100000, "max"}, {1, "X 1"}};
    for (const auto& [count, text] : steps) {
        view().btnClickChangeBuyCount();
        EXPECT_EQ(view().BuyCount, count);
        EXPECT_EQ(view().TxtBuyCountText->Text(), text);
    }
    view().BuyCount = 7; // not one of the counts
    view().btnClickChangeBuyCount();
    EXPECT_EQ(view().BuyCount, 1);

    // Setting the count directly does not go through the button, so Refresh has to carry it to the
    // rows.
    view().BuyCount = 25;
    view().Refresh();
    EXPECT_EQ(view().InfoBars->front()->CostForNumberOfLevels, 25);
}

TEST_F(HeroListTest, LeavingTheRecruitTabClearsTheHeroBadgesOnce) {
    hero("HU1").IsUnlocked = true;
    hub().AddBadge(BadgeType::Hero, "HU1");
    EXPECT_TRUE(shown(view().BadgeRecruit));
    // The flag stays down until the Recruit tab has been visited; a badge that arrives does not
    // raise it.
    EXPECT_FALSE(view().NeedsHideBadges);

    // Moves from Active to Reserve. The Recruit tab was not the one left, so the badge has to
    // survive.
    showTab(HeroViewType::Reserve);
    EXPECT_TRUE(shown(hub().BadgeHeroes())) << "nothing was seen yet";

    showTab(HeroViewType::Recruit);
    EXPECT_FALSE(shown(view().BadgeRecruit));
    // Visiting the tab hides the image, but the badge item is kept until the tab is left.
    EXPECT_EQ(hub().BadgeItems().size(), 1u) << "only hidden until the player leaves the tab";
    showTab(HeroViewType::Reserve);
    EXPECT_TRUE(hub().BadgeItems().empty());
    EXPECT_FALSE(view().NeedsHideBadges);
}

TEST_F(HeroListTest, TheTotalsAddUpThePartyAndTheHandPointsAtTheMiddleOfTheFront) {
    // Moves the fixture's HU3 to slot 300. The total below counts it once, together with HU1.
    Leveler& first = hire("HU3", 300);
    Leveler& second = hire("HU1", 200);
    hub().HeroView()->RefreshDpsHpInfo();
    EXPECT_EQ(view().TxtTotalHP->Text(), DoubleExtensions::ToStringShort(GetMaxHP(first) + GetMaxHP(second), false));

    // HU1 at 200 remains in the party, but slot 300 is the one looked for. With that slot empty
    // the position is (-1000, -1000), which keeps the hand away from the rows.
    party().Remove(first, false, true);
    EXPECT_EQ(view().GetTopHeroIconLocation(), (Vec2{-1000, -1000})) << "nobody in the middle of the front";
    party().Add(first, 300, true, true);
    view().Refresh();
    // Gives the layout time to place the rows, since the position of the icon is compared next.
    Play(0.1);
    const UIGenericInfoBarPartial& row =
        *std::find_if(view().InfoBars->begin(), view().InfoBars->end(), [&](const auto& each) {
             return each->Leveler.Get() == &first;
         })->Get();
    EXPECT_EQ(view().GetTopHeroIconLocation(), row.GenericIcon->Owner().Position());
    EXPECT_EQ(hub().PositionOf(HandSpot::TopHeroIcon), view().GetTopHeroIconLocation());
}

TEST_F(HeroListTest, TheRecordKeepsTheBuyCountOfTheList) {
    view().BuyCount = 100;
    const std::string json =
        RecordMembers::ToJson(*static_cast<UIManager::UIanagerPersistableData*>(hub().GetPersistableData().get()));
    // Key 1 is the list's count; the hero detail keeps its own under key 2.
    EXPECT_NE(json.find(R"("1":100)"), std::string::npos) << json;

    hub().LoadFromPersistedData(nullptr, R"({"1":100000})");
    EXPECT_EQ(view().BuyCount, 100000);
    EXPECT_EQ(view().TxtBuyCountText->Text(), "max");
}

// A balance that moves sets the buy button of each row in the same call, and the price where the wallet decides it: a
// row that buys as many levels as can be paid.
TEST_F(HeroListTest, ABalanceThatMovesSetsEachRowsButtonAndPriceAtOnce) {
    Leveler& shown = hero("HU3");
    Stat& gold = balance(shown.Cost().Code());
    // Taken once and used through every Refresh below, so it relies on the list keeping its rows
    // and not building them anew. HU3 has a row because the fixture put it in the party.
    UIGenericInfoBarPartial& row = **std::find_if(view().InfoBars->begin(), view().InfoBars->end(),
                                                  [&](const auto& each) { return each->Leveler.Get() == &shown; });
    const auto text = [](double price) { return DoubleExtensions::ToStringShort(price, false); };
    constexpr int Most = 100000;
    for (const int count : {1, 25, Most}) {
        SCOPED_TRACE(count);
        view().BuyCount = count;
        // Starts each round from an empty wallet, so the button has to be enabled by the credit
        // and not by gold left from the last count.
        gold.SetValue(0, true, true);
        view().Refresh();
        ASSERT_TRUE(row.SubViewVisible);
        // With nothing to spend, a row set to the maximum shows the price of a single level, so
        // that count is priced as 1 here.
        const double price = shown.CostForMultipleLevelsGlobal(count == Most ? 1 : count, 0).ValueComputedGlobal();
        EXPECT_EQ(row.TxtPrice->Text(), text(price));
        EXPECT_FALSE(row.BtnBuy->Interactable());

        gold.Add(price * 0.99, true);
        EXPECT_FALSE(row.BtnBuy->Interactable()) << "still short";
        // Exactly the price is enough for a level, unlike the gem buttons of the hero detail,
        // which want more than the price.
        gold.SetValue(price, true, true);
        EXPECT_TRUE(row.BtnBuy->Interactable()) << "enabled by the credit itself";
        EXPECT_EQ(row.TxtPrice->Text(), text(price));

        // No refresh is called. A fixed count must keep its price however much gold there is,
        // while the maximum has to be worked out again from the new balance.
        gold.SetValue(price * 1000, true, true);
        EXPECT_TRUE(row.BtnBuy->Interactable());
        if (count == Most) {
            int levels = 0;
            // Fills levels with the number that the gold can pay for and returns their total cost.
            const double most = shown.CostForMaximumLevelsGlobal(&gold, levels).ValueComputedGlobal();
            EXPECT_GT(levels, 1);
            EXPECT_EQ(row.TxtPrice->Text(), text(most)) << "the price of as many levels as can now be paid";
            EXPECT_EQ(row.TxtBuyCount->Text(), "+" + std::to_string(levels));
        } else {
            EXPECT_EQ(row.TxtPrice->Text(), text(price));
            EXPECT_EQ(row.TxtBuyCount->Text(), "+" + std::to_string(count));
        }

        // Leaves half the price. With a price of 10 the balance is 10000, so 9995 is taken and 5
        // remains.
        gold.Subtract(gold.Value() - price * 0.5, false, true);
        EXPECT_FALSE(row.BtnBuy->Interactable()) << "disabled by the payment itself";
    }
}

// A level cap raised by an item or an evolution tells the row nothing: the next balance that moves draws it whole, so
// that "Max\nLevel" never stands on an enabled button and a price of several levels is never cut at the old cap.
TEST_F(HeroListTest, ACapRaisedUnseenIsDrawnByTheNextBalanceThatMoves) {
    Leveler& shown = hero("HU3");
    Stat& gold = balance(shown.Cost().Code());
    UIGenericInfoBarPartial& row = **std::find_if(view().InfoBars->begin(), view().InfoBars->end(),
                                                  [&](const auto& each) { return each->Leveler.Get() == &shown; });
    const auto text = [](double price) { return DoubleExtensions::ToStringShort(price, false); };
    // Kept so that the last line can put the hero's real cap back.
    const int cap = shown.MaxLevels;
    for (const int count : {1, 25}) {
        SCOPED_TRACE(count);
        view().BuyCount = count;
        // For a count of 1 the cap equals the present level, so the row reads as maxed. For 25 it
        // leaves 10 levels, fewer than are asked for.
        shown.MaxLevels = shown.CurrentLevel + (count == 1 ? 0 : 10);
        gold.SetValue(1e30, true, true);
        view().Refresh();
        ASSERT_TRUE(row.SubViewVisible);
        if (count == 1) {
            EXPECT_EQ(row.TxtMisc->Text(), "Max\nLevel");
            EXPECT_FALSE(row.TxtPrice->Owner().IsActiveSelf());
        }

        // Written straight to the field, so the row is not told. There are now 5 levels to buy in
        // the first round and 15 in the second.
        shown.MaxLevels += 5;
        // Beside 1e30 the added 1 is lost to rounding in a double, so it is the notification from
        // Add, and not a larger amount, that has to draw the row.
        gold.Add(1, true);
        // Worked out after the cap was raised, so the 25 levels asked for are priced up to the new
        // cap and not the old one.
        const double price = shown.CostForMultipleLevelsGlobal(count, 0).ValueComputedGlobal();
        EXPECT_TRUE(row.TxtPrice->Owner().IsActiveSelf());
        EXPECT_FALSE(row.TxtMisc->Owner().IsActiveSelf());
        EXPECT_EQ(row.TxtPrice->Text(), text(price)) << "the price up to the new cap";
        EXPECT_TRUE(row.BtnBuy->Interactable());
    }
    shown.MaxLevels = cap;
}

} // namespace
} // namespace Ravelnor::CurrentGame
