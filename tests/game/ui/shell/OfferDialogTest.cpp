/*
 * Drives the offer dialog through the hub with the starter package from the shop's own product
 * list. The fixture looks the package up once, and open() hands it to the dialog before each
 * showing, so a test changes the price the dialog sees by writing to the shared product. What the
 * player decided is read back from the director: the flag that allows the offer and the time it
 * was last shown. Purchases go through the local store, where an order stays open until the test
 * confirms or cancels it.
 */
#include "ShellScene.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/Toggle.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/world/ConstantsManager.h"
#include "services/local/LocalStore.h"

namespace Ravelnor::CurrentGame {
namespace {

class OfferDialogTest : public ShellScene {
protected:
    OfferDialogTest() {
        package = GameSystems::FindById(GameSystems::IAPManager::Instance()->Products,
                                        ConstantsManager::IAPProductID::PackageStarterMega());
        // The tests and open() use the package without checking it, so the lookup has to succeed
        // here.
        Require(package.Get());
    }

    UIModalOfferView& dialog() { return *hub().OfferView(); }

    void open() {
        dialog().IapProduct = package;
        dialog().Show();
        Play(0.5);
    }

    Ref<IAPProduct> package;
};

TEST_F(OfferDialogTest, WritesTheHigherPriceInTheStoresMoneyOrTheCostsOwn) {
    // A sign in front is carried over, so "€4,99" gives "€33.36". "4,99 €" starts with a digit,
    // and the higher price takes the dollar sign of the cost. The amount has a decimal point in
    // each case, even where the store writes a comma.
    struct Case {
        std::string storePrice;
        std::string price;
        std::string higher;
    };
    // The package costs 4.99, so the higher price is 33.36.
    for (const Case& c : {Case{"", "$4.99", "<s>$33.36</s>"}, Case{"$4.99", "$4.99", "$33.36"},
                          Case{"€4,99", "€4,99", "€33.36"}, Case{"4,99 €", "4,99 €", "$33.36"}}) {
        package->LocalizedPriceString = c.storePrice;
        EXPECT_EQ(UIModalOfferView::PriceText(*package), c.price) << c.storePrice;
        EXPECT_EQ(UIModalOfferView::HigherPriceText(*package), c.higher) << c.storePrice;
    }
}

TEST_F(OfferDialogTest, StampsEachShowingAndStopsForGoodOnlyWithTheSwitchOn) {
    director().CanShowStarterOffer = true;
    // Read before the showing, because the stamp belongs to the moment of opening and not to the
    // closing.
    const DateTime shownAt = Calendar.Now;
    open();
    EXPECT_EQ(director().LastTimeShownStarterOffer, shownAt);
    dialog().ClickBtnClose();
    Play(0.5);
    EXPECT_TRUE(director().CanShowStarterOffer);

    open();
    // The first closing left the flag true with the switch untouched, so the switch is the only
    // difference in this round.
    dialog().TogStopShowing->SetOn(true);
    dialog().ClickBtnClose();
    Play(0.5);
    EXPECT_FALSE(dialog().IsVisible());
    EXPECT_FALSE(director().CanShowStarterOffer);
}

TEST_F(OfferDialogTest, CountsDownEachSecondAndShowsNothingOnceTheOfferHasRunOut) {
    // With the first session starting now, the whole of OfferSeconds is still left.
    director().TimeFirstSession = Calendar.Now.Ticks;
    open();
    const std::string first = dialog().TxtBtnBuyTextExpires->Text();
    // The caption alone is 18 characters long, so anything longer carries a remaining time.
    EXPECT_TRUE(first.starts_with("Offer expires in: ") && first.size() > 18) << first;
    dialog().Refresh();
    dialog().Refresh();
    // The calendar decides what time is left, while the played 1.1 seconds give the once-a-second
    // update room to run.
    Calendar.Advance(5);
    Play(1.1);
    EXPECT_NE(dialog().TxtBtnBuyTextExpires->Text(), first);

    // Together with the 5 seconds above this is past the end, so only the bare caption remains.
    Calendar.Advance(UIModalOfferView::OfferSeconds);
    Play(1.1);
    EXPECT_EQ(dialog().TxtBtnBuyTextExpires->Text(), "Offer expires in: ");
}

TEST_F(OfferDialogTest, AStoreThatNeverPricedThePackageSaysSo) {
    package->LocalizedPriceString.clear();
    open();
    dialog().ClickBtnBuy();
    // Nothing is played between the press and this check: the refusal is written during the press
    // itself.
    EXPECT_EQ(dialog().TxtDescription->Text(), UIModalOfferView::StoreNotLoaded);
    EXPECT_TRUE(dialog().IsVisible());
}

TEST_F(OfferDialogTest, ABoughtPackageClosesTheOfferForGood) {
    // The cast to a reference throws if another store is installed, so the test cannot go on with
    // the wrong one.
    auto& store = dynamic_cast<Services::LocalStore&>(Services::Store::Current());
    director().CanShowStarterOffer = true;
    package->LocalizedPriceString = "$4.99";
    const double gems = director().Balance(StatCode::Gems).Value();
    open();
    dialog().ClickBtnBuy();
    Play(0.5);
    ASSERT_TRUE(store.OpenOrder().has_value());
    dialog().ClickBtnBuy();
    Play(0.5);
    EXPECT_TRUE(TakeFailures().empty()) << "a press while the store asks the player sends no second order";
    store.Confirm();
    Play(1);
    EXPECT_FALSE(dialog().IsVisible());
    EXPECT_FALSE(director().CanShowStarterOffer);
    EXPECT_GT(director().Balance(StatCode::Gems).Value(), gems);
}

TEST_F(OfferDialogTest, ADeclinedPurchaseLetsThePlayerTryAgain) {
    auto& store = dynamic_cast<Services::LocalStore&>(Services::Store::Current());
    package->LocalizedPriceString = "$4.99";
    open();
    dialog().ClickBtnBuy();
    Play(0.5);
    store.Cancel();
    Play(0.5);
    (void)TakeFailures();
    // This press opens an order only if the cancelled one no longer counts as pending.
    dialog().ClickBtnBuy();
    Play(0.5);
    EXPECT_TRUE(store.OpenOrder().has_value());
    EXPECT_TRUE(dialog().IsVisible());
}

TEST_F(OfferDialogTest, TheChestButtonsNameTheThreePremiumChests) {
    EXPECT_EQ(dialog().PremiumChest(1)->Id, "chest_10");
    EXPECT_EQ(dialog().PremiumChest(2)->Id, "chest_11");
    EXPECT_EQ(dialog().PremiumChest(3)->Id, "chest_12");
    // Slots run from 1 to 3; a number outside them gives null, which a caller has to check.
    EXPECT_EQ(dialog().PremiumChest(0), nullptr);
    EXPECT_EQ(dialog().PremiumChest(4), nullptr);
}

} // namespace
} // namespace Ravelnor::CurrentGame
