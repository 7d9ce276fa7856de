/*
 * Taps row buttons as a player would and checks what changes hands: levels, party places, currency
 * balances, spending statistics, boost timers and granted products. A test first sets a balance
 * and the state of a hero, boost or product, then builds a row on it through the scene's helpers,
 * taps it and compares readings taken before and after. Hero tests pass their rows through
 * heroRow, which refreshes them before use. Video and money purchases finish outside the row, so
 * their tests drive the local ad and store services and then call Play before looking at the
 * outcome.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/Timer.h"
#include "game/ui/widgets/EveryRowScene.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalStore.h"

#include <gmock/gmock.h>

namespace Ravelnor::CurrentGame {
namespace {

/// Taps on the buttons of rows of every kind, and what they pay and give.
class RowActionsTest : public EveryRowScene {
protected:
    // The handler is added before the body of a test runs, so granted starts empty and holds the
    // product ids in the order they were granted. A product granted twice would show up as two
    // entries and fail the ElementsAre checks.
    RowActionsTest() {
        IAPManager::Instance()->OnPurchaseSuccess.Add(director(),
                                                      [this](IAPProduct& bought) { granted.push_back(bought.Id); });
    }

    Leveler& hero(std::string_view id) { return Require(FindById(director().Heroes, id)); }
    Stat& gold() { return balance(StatCode::Gold); }
    Stat& gems() { return balance(StatCode::Gems); }
    double goldSpent() { return statistic(AttributeValue::Faction_1).Value(); }
    double gemsSpent() { return statistic(AttributeValue::Faction_4).Value(); }

    // The two settings are made after the row has been built, so Refresh has to follow them;
    // otherwise a tap would meet a row still prepared for its default party state and buy count.
    UIGenericInfoBarPartial& heroRow(Leveler& shown, bool inActiveTab, int buyCount = 1) {
        UIGenericInfoBarPartial& row = newRow([&](UIGenericInfoBarPartial& made) { made.Leveler = shown; });
        row.IsHeroInActiveParty = inActiveTab;
        row.CostForNumberOfLevels = buyCount;
        row.Refresh();
        return row;
    }

    std::vector<std::string> granted;
};

TEST_F(RowActionsTest, AHeroInThePartyGainsTheLevelsOfTheBuyCountAndTheGoldPaidIsBooked) {
    Leveler& first = hero("HU3");
    gold().SetValue(1e9, true, false);
    // One hero goes through all the rounds, so levels and gold carry over: the round for 10 starts
    // at the level the round for 1 ended on. This is why level, price, wallet and statistic are
    // read anew each time.
    for (const int count : {1, 10, 25, 100, 100000}) {
        UIGenericInfoBarPartial& row = heroRow(first, true, count);
        const int before = first.CurrentLevel;
        // The number of levels is asked of the row, not taken from count, because the two can
        // differ for a large count such as 100000. The price is then worked out for that number,
        // before the tap raises the level it depends on.
        const int levels = row.CostForNumberOfLevelsToUse();
        const double price = first.CostForMultipleLevelsGlobal(levels, 0).ValueComputedGlobal();
        const double wallet = gold().Value();
        const double spent = goldSpent();
        row.ClickBtnBuy();
        EXPECT_EQ(first.CurrentLevel, before + levels) << count;
        // Subtracting two large doubles loses the last digits, so the tolerance grows with the
        // wallet. At 1e9 it allows 1e-6, while neighbouring doubles there lie about 1.2e-7 apart.
        EXPECT_NEAR(wallet - gold().Value(), price, wallet * 1e-15) << count;
        EXPECT_DOUBLE_EQ(goldSpent() - spent, price) << count;
    }
}

TEST_F(RowActionsTest, ABuyCountBeyondTheHighestLevelBuysAndBooksOnlyTheLevelsLeft) {
    Leveler& first = hero("HU3");
    // Thirty levels are left while the buy count is 100, so the price shown and the price due
    // differ.
    first.SetLevel(first.MaxLevels - 30, true, true);
    UIGenericInfoBarPartial& row = heroRow(first, true, 100);
    const double forThirty = first.CostForMultipleLevelsGlobal(30, 0).ValueComputedGlobal();
    ASSERT_GT(row.CurrentPrice(), forThirty) << "the row shows the price of 100";
    const double shown = row.CurrentPrice();
    // The wallet holds exactly the price shown for 100 levels. If the tap charged that price the
    // balance would drop to 0; charging for 30 levels leaves shown minus forThirty.
    gold().SetValue(shown, true, false);
    row.Refresh();

    row.ClickBtnBuy();
    EXPECT_EQ(first.CurrentLevel, first.MaxLevels);
    EXPECT_DOUBLE_EQ(goldSpent(), forThirty);
    EXPECT_DOUBLE_EQ(gold().Value(), shown - forThirty);
    EXPECT_EQ(row.TxtMisc->Text(), "Max\nLevel");

    // The hero is at the highest level now but gold remains, so an unchanged balance shows that
    // the level stops the second tap, not a lack of money.
    const double left = gold().Value();
    row.ClickBtnBuy();
    EXPECT_EQ(gold().Value(), left) << "nothing more to buy";
}

TEST_F(RowActionsTest, AHireRecruitsAtTheHeroesOwnStartingLevelAndAReserveHeroJoinsOnlyAPartyOfFour) {
    gold().SetValue(1e9, true, false);
    Party& party = *director().HeroesActive;
    // Each pair holds a hero and the level that hero must have after the hire. HE2 comes last on
    // purpose: by then the party has no place left, so that hero becomes active without joining.
    for (const auto& [id, level] : {std::pair{"HE1", 55}, {"HD2", 22}, {"HU1", 10}, {"HU2", 1}, {"HE2", 1}}) {
        heroRow(hero(id), false).ClickBtnBuy();
        EXPECT_TRUE(hero(id).IsActive) << id;
        EXPECT_EQ(hero(id).CurrentLevel, level) << id;
    }
    ASSERT_EQ(party.Count(), 5);
    ASSERT_FALSE(party.IsInParty(hero("HE2")));
    // A tap on a hero who is already hired asks for a place in the party instead of a new hire.
    // With five members it changes nothing.
    heroRow(hero("HE2"), false).ClickBtnBuy();
    EXPECT_FALSE(party.IsInParty(hero("HE2"))) << "the party is full";

    // Removing one member leaves four, and the same tap that was refused above now succeeds and
    // brings the count back to five.
    party.Remove(hero("HU2"), false, true);
    heroRow(hero("HE2"), false).ClickBtnBuy();
    EXPECT_TRUE(party.IsInParty(hero("HE2")));
    EXPECT_EQ(party.Count(), 5);
}

TEST_F(RowActionsTest, AnUpgradeIsPaidForOnceCountedAndThenIgnoresTaps) {
    Leveler& first = hero("HU3");
    // Level 10 puts base1 on sale but leaves base2 waiting, which gives the test one upgrade of
    // each sort on the same hero.
    first.SetLevel(10, true, true);
    Unlockable* forSale = FindById(first.GetUnlockables(), "base1");
    Unlockable* locked = FindById(first.GetUnlockables(), "base2");
    ASSERT_TRUE(forSale && locked);
    UIGenericInfoBarPartial& row = upgradeRow(first, *forSale);
    UIGenericInfoBarPartial& later = upgradeRow(first, *locked);
    const double price = row.CurrentPrice();

    row.ClickBtnBuy();
    EXPECT_FALSE(forSale->Unlocked) << "no gold";
    // Three prices are put in the wallet so that a second charge could be seen. One purchase
    // leaves price * 2; a charge for the locked upgrade or for the repeated tap would leave less.
    gold().SetValue(price * 3, true, false);
    const double bought = statistic(AttributeValue::Faction_2).Value();
    later.ClickBtnBuy();
    EXPECT_FALSE(locked->Unlocked) << "its level is not reached";
    row.ClickBtnBuy();
    EXPECT_TRUE(forSale->Unlocked);
    EXPECT_DOUBLE_EQ(gold().Value(), price * 2);
    EXPECT_DOUBLE_EQ(goldSpent(), price);
    EXPECT_EQ(statistic(AttributeValue::Faction_2).Value(), bought + 1);
    row.ClickBtnBuy();
    EXPECT_DOUBLE_EQ(gold().Value(), price * 2);
}

TEST_F(RowActionsTest, ALevelledUpgradeGainsALevelForItsPrice) {
    Leveler& essence = *director().EssenceUpgradesLeveler;
    Unlockable& upgrade = *essence.GetUnlockables().front();
    UIGenericInfoBarPartial& row = upgradeRow(essence, upgrade);
    Stat& essenceHeld = balance(StatCode::ExtraCurrency5);
    // The balance is set to exactly one price, which must be enough, and the 0 at the end shows
    // that the whole price was taken.
    essenceHeld.SetValue(row.CurrentPrice(), true, false);
    const int level = upgrade.Leveler->CurrentLevel;
    row.ClickBtnBuy();
    EXPECT_EQ(upgrade.Leveler->CurrentLevel, level + 1);
    EXPECT_EQ(essenceHeld.Value(), 0);
}

TEST_F(RowActionsTest, ABoughtBoostStartsOrRunsLongerAndAPausedOneResumes) {
    gems().SetValue(10000, true, false);
    Unlockable& haste = effectOf("B01");
    // The row sells the boost, but the running time lives in the timer of the effect it switches
    // on, so the test watches that timer.
    Timer& duration = *haste.TimerInfo.DurationTimer;
    UIGenericInfoBarPartial& row = boostRow("B01");
    const double price = boost("B01").Cost().ValueComputed();
    const double used = statistic(AttributeValue::Faction_6).Value();

    row.ClickBtnBuy();
    EXPECT_EQ(haste.CurrentUseType, InUseType::InUse);
    EXPECT_EQ(gems().Value(), 10000 - price);
    EXPECT_EQ(gemsSpent(), price);
    const float left = duration.TimeLeft();

    // Buying while paused must do two things at once: set the effect running again and add one
    // full DefaultDefaultDuration to the time that was left. Both purchases count in the
    // statistic, hence used + 2.
    haste.Pause(true);
    row.ClickBtnBuy();
    EXPECT_EQ(haste.CurrentUseType, InUseType::InUse);
    EXPECT_FLOAT_EQ(duration.TimeLeft(), left + duration.DefaultDefaultDuration);
    EXPECT_EQ(statistic(AttributeValue::Faction_6).Value(), used + 2);

    Unlockable& watch = effectOf("B05");
    Timer& offline = *watch.TimerInfo.DurationTimer;
    UIGenericInfoBarPartial& night = boostRow("B05");
    night.ClickBtnBuy();
    // For B05 the second purchase is measured on DefaultDuration, not on TimeLeft: it must grow by
    // one DefaultDefaultDuration over its value after the first purchase.
    const float lasting = offline.DefaultDuration;
    night.ClickBtnBuy();
    EXPECT_FLOAT_EQ(offline.DefaultDuration, lasting + offline.DefaultDefaultDuration);

    gems().SetValue(0, true, false);
    const float before = duration.TimeLeft();
    row.ClickBtnBuy();
    EXPECT_EQ(duration.TimeLeft(), before) << "not enough gems";
}

TEST_F(RowActionsTest, AVideoAddsItsTimeOnlyOnceWatchedToTheEndAndOnlyBelow9000Seconds) {
    Services::LocalAds& ads = Game().Use<Services::LocalAds>();
    Unlockable& reel = effectOf("B03");
    Timer& duration = *reel.TimerInfo.DurationTimer;
    UIGenericInfoBarPartial& row = boostRow("B03");
    // Returns false when the tap brought up no video, so one helper serves both the accepted and
    // the refused cases. When a video did open, it is closed again before returning, which leaves
    // the next call a clean start.
    const auto watch = [&](bool toTheEnd) {
        row.ClickBtnBuy();
        if (!ads.IsShowing())
            return false;
        // Half a second past the end counts as watched, and one second is too short to count. The
        // short Play after Close gives the result time to reach the boost.
        Play(toTheEnd ? Services::LocalAds::VideoSeconds + 0.5 : 1);
        ads.Close();
        Play(0.1);
        return true;
    };

    ASSERT_TRUE(watch(true));
    EXPECT_EQ(reel.CurrentUseType, InUseType::InUse);
    ASSERT_TRUE(watch(false));
    const float left = duration.TimeLeft();
    ASSERT_TRUE(watch(true));
    // The boost keeps running during the video, so its length is taken off the 900 seconds gained.
    // The helper also plays 0.5 seconds past the end and 0.1 after closing, and the tolerance of 1
    // covers those 0.6 seconds.
    EXPECT_NEAR(duration.TimeLeft(), left + 900 - Services::LocalAds::VideoSeconds, 1);

    reel.Pause(true);
    ASSERT_TRUE(watch(true));
    EXPECT_EQ(reel.CurrentUseType, InUseType::InUse);

    // The limit is tried from both sides: with 9000 seconds left a tap opens no video, with 8999
    // it does.
    duration.SetTimeLeft(9000);
    EXPECT_FALSE(watch(true));
    duration.SetTimeLeft(8999);
    EXPECT_TRUE(watch(true));
    EXPECT_EQ(gemsSpent(), 0);
}

TEST_F(RowActionsTest, AProductPaidInGemsIsGrantedAtOnceAndAGoldPackIsRefusedWithoutAParty) {
    UIGenericInfoBarPartial& token = productRow("portal_coins_gems");
    token.ClickBtnBuy();
    EXPECT_TRUE(granted.empty()) << "no gems";

    // The amounts can be followed through the test: 1000 less 150 for the coins is 850, and 850
    // less 250 for the gold pack is 600.
    gems().SetValue(1000, true, false);
    token.ClickBtnBuy();
    EXPECT_THAT(granted, testing::ElementsAre("portal_coins_gems"));
    EXPECT_EQ(gems().Value(), 850);
    EXPECT_EQ(gemsSpent(), 150);

    UIGenericInfoBarPartial& pack = productRow("gold_chest");
    // The gold in a pack depends on the party, so with nobody in it the sale must be refused
    // before gems are taken or GoldBuysThisReset is raised.
    director().HeroesActive->RemoveAll(false, false, true);
    pack.ClickBtnBuy();
    EXPECT_EQ(gems().Value(), 850) << "nothing to price the gold by";
    EXPECT_EQ(director().GoldBuysThisReset, 0);

    director().HeroesActive->Add(hero("HU3"), 0, true, true);
    pack.ClickBtnBuy();
    EXPECT_EQ(gems().Value(), 600);
    EXPECT_EQ(director().GoldBuysThisReset, 1);
    // There are still 600 gems for a pack of 250, so it is the purchase already counted in
    // GoldBuysThisReset that blocks this one.
    pack.ClickBtnBuy();
    EXPECT_EQ(gems().Value(), 600) << "once between renewals";
}

TEST_F(RowActionsTest, AProductForMoneyIsGrantedOnlyWhenTheStoreSaysItWasPaid) {
    Services::LocalStore& store = Game().Use<Services::LocalStore>();
    UIGenericInfoBarPartial& pouch = productRow("gems_small");
    pouch.ClickBtnBuy();
    // The tap only opens an order. Nothing may be granted until the store answers, and Play lets
    // that answer arrive after Cancel or Confirm.
    ASSERT_TRUE(store.OpenOrder());
    store.Cancel();
    Play(0.1);
    EXPECT_TRUE(granted.empty());

    // The same row is tapped again, which also shows that a cancelled order does not stand in the
    // way of a new one.
    pouch.ClickBtnBuy();
    store.Confirm();
    Play(0.1);
    EXPECT_THAT(granted, testing::ElementsAre("gems_small"));
    EXPECT_EQ(gemsSpent(), 0);
}

TEST_F(RowActionsTest, ThePauseButtonHoldsARunningBoostAndResumesAPausedOne) {
    Unlockable& haste = effectOf("B02");
    UIGenericInfoBarPartial& row = boostRow("B02");
    row.ClickBtnPause();
    EXPECT_NE(haste.CurrentUseType, InUseType::InUse) << "not in use, and left so";
    // Use starts the effect directly, so no gems are needed and only the pause button is under
    // test. The two taps after it go from InUse to Paused and back.
    haste.Use();
    row.ClickBtnPause();
    EXPECT_EQ(haste.CurrentUseType, InUseType::Paused);
    row.ClickBtnPause();
    EXPECT_EQ(haste.CurrentUseType, InUseType::InUse);
}

TEST_F(RowActionsTest, ARowInALoadoutTogglesWhileItMayBeChosen) {
    std::vector<bool> heard;
    UIGenericInfoBarPartial& row =
        newRow([&](UIGenericInfoBarPartial& made) { made.Leveler = hero("HU3"); }, SelectModeType::Heroes);
    // Records each change the row announces. Three taps follow but only two entries are expected,
    // because the tap made while Selectable is false must neither change the row nor raise the
    // event.
    row.OnSelected.Add(row, [&](UIGenericInfoBarPartial&, bool selected) { heard.push_back(selected); });

    row.ClickBtnBuy();
    EXPECT_TRUE(row.Selected());
    EXPECT_TRUE(row.GenericIcon->Selected);
    EXPECT_EQ(row.TxtMisc->Text(), "Remove");
    row.Selectable = false;
    row.ClickBtnBuy();
    EXPECT_TRUE(row.Selected());
    row.Selectable = true;
    row.ClickBtnBuy();
    EXPECT_EQ(row.TxtMisc->Text(), "Select");
    EXPECT_THAT(heard, testing::ElementsAre(true, false));
}

} // namespace
} // namespace Ravelnor::CurrentGame
