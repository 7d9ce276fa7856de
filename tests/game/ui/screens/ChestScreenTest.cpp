/*
 * Plays the chest screens through the clicks of their views and checks captions, gear, currencies
 * and timers afterwards. A chest's level is the number held, while its items-left figure counts
 * what remains in the one being opened; the level drops only when that runs out. Draws and page
 * changes take time, so a test plays on after a click before it looks, except where it means to
 * catch a draw half done. The chests, gear, currencies and daily timer are the director's, so they
 * outlast a screen that is closed.
 */
#include "ChestScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "game/ui/shell/BadgeItem.h"
#include "game/ui/shell/bars/UIStageView.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

class ChestScreenTest : public ChestScene {
protected:
    // A running timer means that today's chest has been taken; a killed one puts it on offer
    // again.
    Timer& daily() { return *director().TimerDailyChest; }
    // Counts the badges waiting in the hub's list, which is separate from the badge object shown
    // on the stage bar.
    int pendingChestBadges() {
        const std::vector<BadgeItem>& items = hub().BadgeItems();
        return static_cast<int>(std::count_if(
            items.begin(), items.end(), [](const BadgeItem& item) { return item.BadgeType == BadgeType::Chest; }));
    }
};

TEST_F(ChestScreenTest, ANormalChestGivesFourItemsAndACurrencyAndGoesWithItsLastGrant) {
    hold(ChestId::Stars0, 1);
    open(ChestId::Stars0);
    EXPECT_EQ(text("Heading"), "Battered Footlocker");
    EXPECT_EQ(text("Open/Caption"), "Open Chest");
    EXPECT_EQ(text("Opening/Items Left"), "5 items left!");

    for (int item = 1; item <= 4; ++item) {
        // Taken anew before each press, so that the comparison covers this one draw only.
        const int heldBefore = gearHeld();
        const double currenciesBefore = chestCurrencies();
        press();
        if (item == 3) {
            EXPECT_EQ(gearHeld(), heldBefore);
            EXPECT_GT(chestCurrencies(), currenciesBefore);
            EXPECT_TRUE(shown("Opening/Amount"));
        } else {
            EXPECT_EQ(gearHeld(), heldBefore + 1) << "item " << item;
            EXPECT_EQ(chestCurrencies(), currenciesBefore) << "item " << item;
        }
        EXPECT_EQ(text("Open/Caption"), "Get Next Item");
        // The chest stays held through the first four draws; only the fifth takes it away.
        EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 1);
    }
    EXPECT_EQ(text("Opening/Items Left"), "1 item left!");

    // The last item and the chest go together, before the captions change.
    chests().ClickBtnOpen();
    // Steps frame by frame and stops as soon as the chest is gone, at most 60 frames on. Playing
    // the whole draw would run past the short time in which the reward is granted but the captions
    // are still the old ones.
    for (int frame = 0; frame < 60 && chest(ChestId::Stars0).CurrentLevel > 0; ++frame)
        Frame();
    EXPECT_TRUE(chests().IsSpawningItem());
    EXPECT_EQ(text("Open/Caption"), "Get Next Item");
    EXPECT_EQ(itemsLeft(ChestId::Stars0).Value(), 0);
    EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 0);
    Play(DrawDone);
    EXPECT_EQ(text("Open/Caption"), "Close");
    // The word stays singular for 0 just as for 1.
    EXPECT_EQ(text("Opening/Items Left"), "0 item left!");

    // "Close" leads back to the list, and from there the screen closes.
    press();
    // The one button has three uses: it draws while items are left, leads from a spent chest to
    // the list, and closes the screen from there.
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Main);
    EXPECT_EQ(text("Heading"), "Loot Chests");
    EXPECT_TRUE(chests().IsVisible());
    press();
    EXPECT_FALSE(chests().IsVisible());
}

TEST_F(ChestScreenTest, PressesDuringADrawAreIgnoredAndClosingTheScreenStillGrantsIt) {
    hold(ChestId::Stars2, 2);
    open(ChestId::Stars2);
    const int heldBefore = gearHeld();
    chests().ClickBtnOpen();
    // If this second press counted, 3 items would be left at the end instead of 4.
    chests().ClickBtnOpen();
    // Back to the list and shut, in the middle of the chest's first move.
    chests().ClickBtnClose();
    // The first close leads from the opening page to the list, and the second hides the screen,
    // all while the draw is still running.
    chests().ClickBtnClose();
    Play(DrawDone + AnimationsDone);
    EXPECT_FALSE(chests().IsVisible());
    EXPECT_FALSE(chests().IsSpawningItem());
    // One item came out of five although nobody was watching, and the gear grew by that same one.
    EXPECT_EQ(itemsLeft(ChestId::Stars2).Value(), 4);
    EXPECT_EQ(gearHeld(), heldBefore + 1);

    // Reopened, it goes on where it stopped, and the button works again.
    open(ChestId::Stars2);
    EXPECT_EQ(text("Opening/Items Left"), "4 items left!");
    press();
    EXPECT_EQ(itemsLeft(ChestId::Stars2).Value(), 3);
}

TEST_F(ChestScreenTest, ADrawCountsOffTheChestItBeganWithWhateverIsShownMeanwhile) {
    hold(ChestId::Stars0, 1);
    hold(ChestId::Stars1, 1);
    // With one item left, the next draw also uses up the chest, so both the item and the chest
    // itself have to be counted off the right one.
    itemsLeft(ChestId::Stars0).SetValue(1, false, true);
    open(ChestId::Stars0);
    chests().ClickBtnOpen();
    // The chest on show changes in the middle of the draw. A draw that looked up the shown chest
    // at its end would take from Stars1.
    open(ChestId::Stars1);
    Play(DrawDone);
    EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 0);
    EXPECT_EQ(chest(ChestId::Stars1).CurrentLevel, 1);
    EXPECT_EQ(itemsLeft(ChestId::Stars1).Value(), 5);
    // The chest on show keeps its own captions.
    EXPECT_EQ(text("Heading"), "Quartermaster's Crate");
    EXPECT_EQ(text("Open/Caption"), "Open Chest");
    EXPECT_EQ(text("Opening/Items Left"), "5 items left!");
}

TEST_F(ChestScreenTest, AHalfOpenedChestKeepsItsItemsOverARestart) {
    hold(ChestId::Stars0, 2);
    open(ChestId::Stars0);
    press();
    press();
    const int held = gearHeld();
    // A draw cut short by the restart has granted nothing, and its item is still in the chest.
    chests().ClickBtnOpen();
    // The reward comes only after the chest's move and a further wait of 0.7 s, so 0.3 s is still
    // before the grant.
    Play(0.3);
    ASSERT_TRUE(chests().IsSpawningItem());
    Game().SetPaused(true);
    Restart(60);
    Stage().Load("Scene_1");
    Play(1);

    EXPECT_EQ(gearHeld(), held);
    EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 2);
    // Two finished draws leave 5 - 2 = 3, and the one cut short takes nothing. Both chests are
    // still held, since the half-opened one counts until it is empty.
    EXPECT_EQ(itemsLeft(ChestId::Stars0).Value(), 3);
    open(ChestId::Stars0);
    EXPECT_EQ(text("Opening/Items Left"), "3 items left!");
    for (int item = 3; item <= 5; ++item)
        press();
    EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 1);
    // Three more draws add only two pieces of gear, because item 3 is the currency.
    EXPECT_EQ(gearHeld(), held + 2);
}

TEST_F(ChestScreenTest, ADamagedItemsLeftBelowOneIsAnEmptyChest) {
    struct Case {
        double Left;
        double Opened; ///< what the chest holds once opened
    };
    // Anything below 1 is filled up to 5 on opening, and anything from 1 up is left alone,
    // fractions included: 0.5 becomes 5, but 2.5 stays 2.5.
    const Case cases[] = {{0, 5}, {-3, 5}, {0.5, 5}, {2.5, 2.5}, {1, 1}};
    // Held once for all the cases, since opening a chest without drawing does not use it up.
    hold(ChestId::Stars4, 1);
    for (const Case& each : cases) {
        itemsLeft(ChestId::Stars4).SetValue(each.Left, false, true);
        open(ChestId::Stars4);
        EXPECT_EQ(itemsLeft(ChestId::Stars4).Value(), each.Opened) << each.Left;
    }
    // Held at 0.5 after a draw from 1.5, the chest is spent, and the button leads back to the list.
    itemsLeft(ChestId::Stars4).SetValue(1.5, false, true);
    // The chest is still on show from the last case, so this press draws from it: 1.5 - 1 = 0.5,
    // which is below 1 and counts as empty.
    press();
    EXPECT_EQ(chest(ChestId::Stars4).CurrentLevel, 0);
    EXPECT_EQ(text("Open/Caption"), "Close");
    press();
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Main);
}

TEST_F(ChestScreenTest, AChestNeverHeldOrSpentDoesNotOpen) {
    // None of this kind has been held in this game, so the request to open it must leave the
    // screen hidden.
    hub().OpenChest(chest(ChestId::Stars5));
    Play(AnimationsDone);
    EXPECT_FALSE(chests().IsVisible());
    // A tap on its icon only clicks.
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    for (const Ref<UIGenericIconPartial>& icon : hub().ChestIcons())
        if (icon->Leveler->Id == ChestId::Stars5) {
            EXPECT_FALSE(icon->Clickable);
            EXPECT_FALSE(icon->Badge->Owner().IsActiveSelf());
            // The click is handed to the icon directly, so the icon itself has to turn it down;
            // the page must not change.
            icon->OnPointerClick({});
        }
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Main);
}

TEST_F(ChestScreenTest, TheListShowsTheSevenChestsInOrderAndTheHeldOnesOpenFromTheirIcons) {
    hold(ChestId::Stars3, 2);
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    const SceneObject& slots = *Stage().Find(std::string(Window) + "Main/Chests/Slots");
    for (int index = 0; index < 7; ++index) {
        const UIGenericIconPartial& icon = Require(slots.Children().at(index)->Get<UIGenericIconPartial>());
        EXPECT_EQ(icon.Leveler->Id, ChestId::Normal[index]);
        // The icons grow with the kind of chest, from 0.8 for the first to 0.8 + 6 x 0.03 = 0.98
        // for the seventh.
        EXPECT_FLOAT_EQ(icon.Icon->Owner().LocalScale().X, 0.8f + 0.03f * static_cast<float>(index));
        EXPECT_EQ(icon.Clickable, index == 3);
    }
    // One won in battle meanwhile can be opened at once; its count shows only while there is one.
    const UIGenericIconPartial& highest = Require(slots.Children().at(6)->Get<UIGenericIconPartial>());
    EXPECT_FALSE(highest.TxtUpperLeft->Owner().IsActiveSelf());
    // The list is already open when this chest is won, so its icon has to follow the new level
    // without the screen being shown again.
    chest(ChestId::Stars6).LevelUp(true);
    EXPECT_TRUE(highest.Clickable);
    EXPECT_EQ(highest.TxtUpperLeft->Text(), "1");
    Require(slots.Children().at(3)->Get<UIGenericIconPartial>()).OnPointerClick({});
    Play(AnimationsDone);
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Open);
    // Compares the very object, not just its id, so the page works on the director's own chest.
    EXPECT_EQ(chests().CurrentChest(), Ref<Leveler>(chest(ChestId::Stars3)));

    // The stage bar's button always opens the list.
    chests().Hide(0);
    Play(AnimationsDone);
    // The screen was last on its opening page, so the button has to set it back to the list rather
    // than show that page again.
    hub().StageView()->ClickBtnChests();
    Play(AnimationsDone);
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Main);
    EXPECT_EQ(text("Heading"), "Loot Chests");
}

TEST_F(ChestScreenTest, TheDailyChestIsTheLowestKindAndComesBackAtTheNextLocalMidnight) {
    struct Case {
        int Month, Day, Hour, Minute, Second;
        double Seconds;
    };
    // Taken on the nights when the clocks go forward and back, the next midnight is 22.5 and 24.5 hours away. The one
    // taken just before midnight comes last, so that its timer can be seen to run out.
    const Case cases[] = {
        {3, 4, 0, 0, 1, 86399}, {3, 29, 0, 30, 0, 81000}, {10, 25, 0, 30, 0, 88200}, {3, 4, 23, 59, 30, 30}};
    // One hour ahead of universal time in winter and two in summer, changing at 01:00 universal time.
    Calendar.Zone = [](DateTime utc) {
        // At 00:30 on 29 March it is 23:30 universal time the day before, and the next local
        // midnight is at 22:00, 22.5 hours or 81000 s later. On 25 October it runs from 22:30 to
        // 23:00 the next day, 24.5 hours or 88200 s.
        return utc >= DateTime::From(2026, 3, 29, 1) && utc < DateTime::From(2026, 10, 25, 1) ? 7200 : 3600;
    };
    for (const Case& each : cases) {
        // Ends the timer left by the case before, without which the daily chest would not be on
        // offer again.
        daily().KillTimer(false);
        Calendar.Now = Time::ToUtc(DateTime::From(2026, each.Month, each.Day, each.Hour, each.Minute, each.Second));
        hold(ChestId::Stars0, 0);
        itemsLeft(ChestId::Stars0).SetValue(0, false, true);
        chests().ChestViewType = ChestViewType::Main;
        ShowAndSettle(chests());
        EXPECT_TRUE(Find<Button>(std::string(Window) + "Main/Daily").Interactable());
        EXPECT_TRUE(shown("Main/Daily/Badge"));
        EXPECT_FALSE(shown("Main/Daily/Words/Time Left"));

        chests().ClickBtnDailyChest();
        Play(AnimationsDone);
        EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 1);
        EXPECT_EQ(chests().ChestViewType, ChestViewType::Open);
        EXPECT_EQ(text("Opening/Items Left"), "5 items left!");
        // The second of tolerance covers the time played since the chest was taken.
        EXPECT_NEAR(daily().TimeLeft(), each.Seconds, 1.0) << each.Month << "-" << each.Day << " " << each.Hour;

        chests().ClickBtnClose();
        Play(AnimationsDone);
        EXPECT_FALSE(Find<Button>(std::string(Window) + "Main/Daily").Interactable());
        EXPECT_FLOAT_EQ(Find<Label>(std::string(Window) + "Main/Daily/Words/Caption").Tint.A, 0.5f);
        EXPECT_TRUE(shown("Main/Daily/Words/Time Left"));
        EXPECT_FALSE(shown("Main/Daily/Badge"));
        // Taken, it cannot be taken again until the timer has run out.
        chests().ClickBtnDailyChest();
        // A second chest would have made the level 2, so the press did nothing.
        EXPECT_EQ(chest(ChestId::Stars0).CurrentLevel, 1);
        chests().Hide(0);
        Play(AnimationsDone);
    }
    // At midnight the list offers it again.
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    // The last case left 30 s on the timer, and 32 s of play carry it past its end while the list
    // stays open.
    Play(32);
    EXPECT_TRUE(Find<Button>(std::string(Window) + "Main/Daily").Interactable());
}

// The badge has two reasons to stay, a chest held or the daily chest waiting. The three parts try
// the first alone, then the second alone, then neither.
TEST_F(ChestScreenTest, HidingClearsTheChestBadgeOnlyWithNothingLeftToOpen) {
    hub().AddBadge(BadgeType::Chest, "0");
    // The timer must already be running, or the waiting daily chest would keep the badge and the
    // held chest would not be tested by itself.
    ASSERT_TRUE(daily().HasStarted);
    hold(ChestId::Stars0, 1);
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    chests().Hide(0);
    EXPECT_EQ(pendingChestBadges(), 1);

    hold(ChestId::Stars0, 0);
    // No chest is held now, but with the timer killed the daily one is waiting, which is enough to
    // keep the badge.
    daily().KillTimer(false);
    ShowAndSettle(chests());
    chests().Hide(0);
    EXPECT_EQ(pendingChestBadges(), 1);

    daily().StartTimer(60);
    ShowAndSettle(chests());
    chests().Hide(0);
    EXPECT_EQ(pendingChestBadges(), 0);
    // Clearing reaches both places: the entry leaves the hub's list and the badge on the stage bar
    // goes out.
    EXPECT_FALSE(hub().StageView()->BadgeChests->Owner().IsActiveSelf());
}

TEST_F(ChestScreenTest, APremiumChestIsOpenedWhenHeldAndOtherwiseOfferedForMoreGemsThanItsPrice) {
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    EXPECT_EQ(text("Main/Premium/Chest2/Price"), "750");
    EXPECT_EQ(text("Main/Premium/Chest2/Button/Caption"), "Info");
    EXPECT_TRUE(shown("Main/Premium/Chest2/Gem"));
    EXPECT_FALSE(shown("Main/Premium/Chest2/Count"));

    // Exactly the price is not enough: the store opens on its gems.
    Stat& gems = currency(StatCode::Gems);
    gems.SetValue(750, false, true);
    chests().ClickBtnPremium(2);
    Play(AnimationsDone);
    ASSERT_TRUE(chestInfo().IsVisible());
    EXPECT_EQ(Find<Label>("Interface/Dialogs/Chest Info/Window/Buy/Caption").Text(), "Buy");
    EXPECT_EQ(Find<Label>("Interface/Dialogs/Chest Info/Window/Buy/Price/Amount").Text(), "750");
    EXPECT_EQ(Find<Label>("Interface/Dialogs/Chest Info/Window/Heading").Text(), "Royal Treasury Chest");
    // The gems have to exceed the price, and 750 is not more than 750. Nothing is paid, and both
    // chest dialogs give way to the store.
    chestInfo().ClickBtnBuy();
    Play(AnimationsDone);
    EXPECT_EQ(gems.Value(), 750);
    EXPECT_EQ(chest(ChestId::Premium2).CurrentLevel, 0);
    EXPECT_FALSE(chestInfo().IsVisible());
    EXPECT_FALSE(chests().IsVisible());
    EXPECT_TRUE(hub().StoreView()->IsVisible());
    EXPECT_EQ(hub().StoreView()->StoreViewType(), StoreViewType::Gems);

    // One gem more buys it, and it opens at once.
    gems.SetValue(751, false, true);
    chests().ChestViewType = ChestViewType::Main;
    ShowAndSettle(chests());
    chests().ClickBtnPremium(2);
    Play(AnimationsDone);
    chestInfo().ClickBtnBuy();
    Play(AnimationsDone);
    // 751 - 750 = 1: the price is taken once, and the chest bought is held before its opening page
    // appears.
    EXPECT_EQ(gems.Value(), 1);
    EXPECT_EQ(chest(ChestId::Premium2).CurrentLevel, 1);
    EXPECT_FALSE(chestInfo().IsVisible());
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Open);
    EXPECT_EQ(text("Opening/Items Left"), "10 items left!");

    // Held twice, the list counts them and the button opens one without the dialog.
    hold(ChestId::Premium2, 2);
    chests().ClickBtnClose();
    Play(AnimationsDone);
    EXPECT_EQ(text("Main/Premium/Chest2/Count"), "X2");
    EXPECT_EQ(text("Main/Premium/Chest2/Button/Caption"), "Open");
    EXPECT_FALSE(shown("Main/Premium/Chest2/Price"));
    chests().ClickBtnPremium(2);
    Play(AnimationsDone);
    EXPECT_FALSE(chestInfo().IsVisible());
    EXPECT_EQ(chests().ChestViewType, ChestViewType::Open);
}

TEST_F(ChestScreenTest, TheStarterOfferOnlyDescribesAChestAndThePressBesideItClosesIt) {
    UIModalOfferView& offer = *hub().OfferView();
    offer.IapProduct = FindById(IAPManager::Instance()->Products, ConstantsManager::IAPProductID::PackageStarterMega());
    ShowAndSettle(offer);
    offer.ClickBtnChestInfo(3);
    Play(AnimationsDone);
    ASSERT_TRUE(chestInfo().IsVisible());
    // The same dialog serves for selling and for describing, and this flag decides which. Without
    // it the price is hidden and the button reads "Close".
    EXPECT_FALSE(chestInfo().AllowPurchase);
    EXPECT_EQ(Find<Label>("Interface/Dialogs/Chest Info/Window/Heading").Text(), "Emperor's Hoard");
    EXPECT_EQ(Find<Label>("Interface/Dialogs/Chest Info/Window/Buy/Caption").Text(), "Close");
    EXPECT_FALSE(
        Stage().Find("Interface/Dialogs/Chest Info/Window/Buy/Price/Gem", Search::IncludeInactive)->IsActive());
    EXPECT_NE(Find<Label>("Interface/Dialogs/Chest Info/Window/Page/Description").Text().find("five-star"),
              std::string::npos);
    const double gems = currency(StatCode::Gems).Value();
    // The buy button only closes the dialog here, so the gems must be the same before and after.
    chestInfo().ClickBtnBuy();
    Play(AnimationsDone);
    EXPECT_FALSE(chestInfo().IsVisible());
    EXPECT_EQ(currency(StatCode::Gems).Value(), gems);

    offer.ClickBtnChestInfo(1);
    Play(AnimationsDone);
    // The press beside closes the chest dialog alone, and the offer underneath stays open.
    TapBeside("Chest Info");
    Play(AnimationsDone);
    EXPECT_FALSE(chestInfo().IsVisible());
    EXPECT_TRUE(offer.IsVisible());
}

TEST_F(ChestScreenTest, ADrawnItemSaysWhetherItIsNewOrADuplicate) {
    const std::vector<Ref<Leveler>>& gear = director().Gear;
    // Picks an item with something to unlock by equipping it, since the "E: +" line is looked for
    // below. The gear must contain at least one such item.
    Leveler& item = **std::find_if(gear.begin(), gear.end(),
                                   [](const Ref<Leveler>& each) { return !GetItemEquipUnlockable(*each).empty(); });
    const std::string fresh = ChestDraws::ItemDescription(item);
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the text begins with the name and "(new)".
    EXPECT_EQ(fresh.rfind(item.ReferenceName + " (new)\n", 0), 0u) << fresh;
    EXPECT_NE(fresh.find("E: +"), std::string::npos) << fresh;
    EXPECT_EQ(fresh.back(), '.');
    // The wording depends on the level: once the item has been gained, the same call describes it
    // as a duplicate.
    item.LevelUp(false);
    EXPECT_EQ(ChestDraws::ItemDescription(item).rfind(item.ReferenceName + " (duplicate)\n", 0), 0u);
}

} // namespace
} // namespace Ravelnor::CurrentGame
