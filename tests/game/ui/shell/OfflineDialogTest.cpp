/*
 * Feeds hand-made reports of offline gains to the offline dialog and checks what reaches the
 * player's balances. ShowGains pays the plain gold at once; the bonus, bought with gems or earned
 * with a video, comes on top later. Closing the dialog may hand over to the starter offer,
 * depending on the director's state, the store's products and the platform. Tests that show a
 * second report must first move the calendar past the thirty seconds in which a repeat is dropped.
 */
#include "ShellScene.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/NumberText.h"
#include "game/director/OfflineGains.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/shell/dialogs/UIModalOfflineView.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

class OfflineDialogTest : public ShellScene {
protected:
    static constexpr double Hour = 3600;

    UIModalOfflineView& dialog() { return *hub().OfflineView(); }
    Stat& gold() { return director().Balance(StatCode::Gold); }
    Stat& gems() { return director().Balance(StatCode::Gems); }

    // Only gold and time vary. The stage figures are fixed and not worked out from the seconds, so
    // the tests can expect "12", "60" and "4" in the texts whatever time away they pass.
    static OfflineGains gainsOf(double gold, double seconds) {
        OfflineGains gains;
        gains.Gold = gold;
        gains.Seconds = seconds;
        gains.Stages = 12;
        gains.StagesPerHour = 4;
        gains.MaxStageAllowed = 60;
        return gains;
    }

    /// A player who may be offered the package now.
    void allowOffer() {
        director().CanShowStarterOffer = true;
        // A showing of the offer stamps this time, so a test that wants a second offer calls
        // allowOffer() again to clear it.
        director().LastTimeShownStarterOffer = {};
        director().TimeFirstSession = Calendar.Now.Ticks;
        GameManager::MainWorldLevel().SetLevel(60, true, false);
    }
};

TEST_F(OfflineDialogTest, CreditsTheGoldOnceAndDropsASecondReportWithinThirtySeconds) {
    double before = gold().Value();
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    EXPECT_DOUBLE_EQ(gold().Value(), before + 1000);
    EXPECT_TRUE(dialog().IsVisible());
    EXPECT_EQ(dialog().TxtStagesGained->Text(), "12");

    dialog().Hide(0);
    Play(10);
    // Read again, because the battle may have earned gold during the ten played seconds.
    before = gold().Value();
    // Still inside the thirty seconds: the report neither pays nor opens the dialog.
    dialog().ShowGains(gainsOf(500, 5 * Hour));
    EXPECT_DOUBLE_EQ(gold().Value(), before);
    EXPECT_FALSE(dialog().IsVisible());

    Calendar.Advance(31);
    dialog().ShowGains(gainsOf(500, 5 * Hour));
    EXPECT_DOUBLE_EQ(gold().Value(), before + 500);
    EXPECT_TRUE(dialog().IsVisible());
}

TEST_F(OfflineDialogTest, PricesTheGemBonusByTheTimeAwayAndHalvesItInTheBrowser) {
    struct Case {
        double seconds;
        double phone;
        double browser;
    };
    // The steps begin exactly at two and at four hours: 7140 seconds still cost 75 on the phone,
    // 7200 cost 150 and 14400 cost 300. In the browser the upper two are half of that, while the
    // lowest is 50.
    for (const Case& c : {Case{2 * Hour - 60, 75, 50}, Case{2 * Hour, 150, 75}, Case{4 * Hour, 300, 150}}) {
        dialog().OfflineSeconds = c.seconds;
        Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Android;
        dialog().Refresh();
        EXPECT_EQ(dialog().CostGemsForBonusOfflineGold(), c.phone) << c.seconds;
        // The browser comes second in each round, so the label read below shows the browser's
        // price.
        Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Brastovane;
        dialog().Refresh();
        EXPECT_EQ(dialog().CostGemsForBonusOfflineGold(), c.browser) << c.seconds;
        EXPECT_EQ(dialog().TxtBtnTripleGoldAmount->Text(), Utilities::NumberText(c.browser));
    }

    // The report carries the time away in single precision: a hair under two hours is two hours.
    Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Android;
    dialog().ShowGains(gainsOf(1000, 2 * Hour - 0.0001));
    // Floats near 7200 lie about 0.0005 apart, so 7199.9999 becomes exactly 7200. Without that
    // rounding the player would pay 75, the price of the step below.
    EXPECT_EQ(dialog().OfflineSeconds, 2 * Hour);
    EXPECT_EQ(dialog().CostGemsForBonusOfflineGold(), 150);
}

TEST_F(OfflineDialogTest, ExplainsTheBonusesAndReadsACappedStageLimitAsNinetyPercent) {
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    EXPECT_EQ(dialog().TxtMoreInfo->Text(), "Offline gold gained: 1K (0% bonus)\n"
                                            "Max offline stage allowed: 60 (0% bonus)\n"
                                            "Stages per hour: 4 (0% bonus)\n"
                                            "Max offline staging hours: 8 (0% bonus)\n"
                                            "Max offline gold hours: 8 (0% bonus)\n");
    // The fields are set directly, so the text follows only after Refresh. The flag wins over the
    // stored fraction: the line reads 90% although the bonus holds 1.2.
    dialog().ReachedMaxAllowedStageAllowedBonus = true;
    dialog().BonusOfflineStagingPercentage = 1.2;
    dialog().Refresh();
    EXPECT_NE(dialog().TxtMoreInfo->Text().find("allowed: 60 (90% bonus)"), std::string::npos)
        << dialog().TxtMoreInfo->Text();
}

TEST_F(OfflineDialogTest, GemsTripleTheGoldOnceHoweverOftenTheButtonIsPressed) {
    // The check below expects 1000 - 300 outright, so it counts on a gem balance that starts at
    // zero.
    gems().Add(1000, true);
    const double goldBefore = gold().Value();
    // So much that what the battle earns meanwhile is lost in the rounding.
    dialog().ShowGains(gainsOf(1e12, 5 * Hour));
    Play(0.5);
    ASSERT_TRUE(dialog().BtnTripleGold->Interactable());
    // The argument is the number of extra helpings of the reported gold: 2 for gems, 1 for the
    // video.
    dialog().ClickBtnGetBonusGold(2);
    dialog().ClickBtnGetBonusGold(2); // lands during the fade-out
    // Five hours away cost 300 gems. Had the second press counted as well, 400 would be left.
    EXPECT_DOUBLE_EQ(gems().Value(), 1000 - 300);
    Play(5);
    // goldBefore was read before the report, so the total is the plain 1e12 plus two more. The
    // margin of 1e6 is a millionth of one helping and covers what the battle adds.
    EXPECT_NEAR(gold().Value(), goldBefore + 3e12, 1e6);
    EXPECT_FALSE(dialog().IsVisible());
}

TEST_F(OfflineDialogTest, AWatchedVideoDoublesTheGoldAndASkippedOneGrantsNothing) {
    AdManager& ads = *AdManager::Instance();
    ads.SetAdsAvailable(true);
    const double goldBefore = gold().Value();
    dialog().ShowGains(gainsOf(1e12, 5 * Hour));
    Play(0.5);
    dialog().ClickBtnGetBonusGold(1);
    // Reports the video as skipped, under the placement this dialog uses. The plain gold stays
    // paid, and the dialog stays open for another try.
    ads.SetAdWatched(false, std::string(AdManager::PlacementOffline));
    Play(2);
    EXPECT_NEAR(gold().Value(), goldBefore + 1e12, 1e6);
    EXPECT_TRUE(dialog().IsVisible());

    dialog().ClickBtnGetBonusGold(1);
    ads.SetAdWatched(true, std::string(AdManager::PlacementOffline));
    Play(5);
    // Only the watched video adds a helping: 1e12 from the report and 1e12 from the bonus.
    EXPECT_NEAR(gold().Value(), goldBefore + 2e12, 1e6);
    EXPECT_FALSE(dialog().IsVisible());
}

TEST_F(OfflineDialogTest, WithoutGemsTheTripleButtonIsGreyedUntilTheBalanceCovers) {
    gems().SetValue(0, true, false);
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    EXPECT_FALSE(dialog().BtnTripleGold->Interactable());
    EXPECT_FLOAT_EQ(dialog().TxtBtnTripleGoldAmount->Tint.A, 0.5f);
    // Exactly the price of five hours, so a balance equal to the price is enough. There is no
    // Refresh and no new showing: the button has to follow the balance by itself.
    gems().Add(300, true);
    EXPECT_TRUE(dialog().BtnTripleGold->Interactable());
    EXPECT_FLOAT_EQ(dialog().TxtBtnTripleGoldAmount->Tint.A, 1.0f);
}

TEST_F(OfflineDialogTest, ClosingHandsOverToTheStarterOfferOnlyWhenTheStoreHasThePackage) {
    allowOffer();
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    Play(0.5);
    dialog().OnPointerDown({});
    // Lands while the dialog is already closing and must not disturb the hand-over.
    dialog().OnPointerDown({});
    Play(0.5);
    UIModalOfferView& offer = *hub().OfferView();
    ASSERT_TRUE(offer.IsVisible());
    EXPECT_EQ(offer.IapProduct->Id, std::string(ConstantsManager::IAPProductID::PackageStarterMega()));
    // Put away by hand, so that a visible offer further down could only come from the second
    // closing.
    offer.Hide(0);
    Play(1);

    // Without the package in the store's list nothing follows.
    allowOffer();
    auto& products = GameSystems::IAPManager::Instance()->Products;
    std::erase_if(products, [](const Ref<IAPProduct>& each) {
        return each->Id == std::string(ConstantsManager::IAPProductID::PackageStarterMega());
    });
    // Beyond the thirty seconds; otherwise the report would be dropped, and the closing below
    // would have no open dialog to act on.
    Calendar.Advance(60);
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    Play(0.5);
    dialog().ClickBtnClose();
    Play(0.5);
    EXPECT_FALSE(offer.IsVisible());
    // A missing package is an ordinary case and is not reported as a failure.
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(OfflineDialogTest, TheBrowserEditionOffersNoPackage) {
    allowOffer();
    // The package is still in the store's list and the player may be offered it, so the platform
    // alone holds the offer back.
    Utilities::PlatformUtility::OverridePlatform() = Utilities::GamePlatform::Brastovane;
    dialog().ShowGains(gainsOf(1000, 5 * Hour));
    Play(0.5);
    dialog().ClickBtnClose();
    Play(0.5);
    EXPECT_FALSE(hub().OfferView()->IsVisible());
}

} // namespace
} // namespace Ravelnor::CurrentGame
