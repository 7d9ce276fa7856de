/*
 * Credits the gold earned while the player was away, reports how it came about and sells a bonus
 * on top. A report comes in through ShowGains, which fills the fields and then shows the view;
 * showing pays the base gold at once, so closing without a bonus loses nothing. Refresh works out
 * the gem price and greys the buttons, and it runs again when gems or ad availability change while
 * the view is visible. Both bonus paths end in addBonusGold, which pays and closes. Every way of
 * closing goes through Hide, which picks the window that comes next.
 */
#include "game/ui/shell/dialogs/UIModalOfflineView.h"

#include "framework/utilities/RatingManager.h"
#include "game/director/screens/OfflineGainsFollowUp.h"
#include "game/ui/shell/dialogs/UIRateAppView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/director/OfflineGains.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/shell/dialogs/ClickFeedback.h"
#include "game/ui/shell/dialogs/UIModalOfferView.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

using WidgetParts::SetAlpha;
using WidgetParts::SetText;

namespace {

using Utilities::GamePlatform;
using Utilities::PercentageShowType;
namespace Numbers = Utilities::DoubleExtensions;

// The bonus fields hold multiples that default to 1, and the text shows them as an increase.
std::string percentage(double multiple) {
    return Numbers::ToStringPercent(multiple, PercentageShowType::Increase);
}

} // namespace

void UIModalOfflineView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("btnClose", BtnClose)("btnDoubleGold", BtnDoubleGold)("btnTripleGold", BtnTripleGold);
    fields("txtOfflineTime", TxtOfflineTime)("txtGoldGained", TxtGoldGained)("txtStagesGained", TxtStagesGained);
    fields("txtMoreInfo", TxtMoreInfo)("txtBtnDoubleGoldText", TxtBtnDoubleGoldText);
    fields("iconBtnDoubleGoldCurrency", IconBtnDoubleGoldCurrency)("txtBtnTripleGoldText", TxtBtnTripleGoldText);
    fields("txtBtnTripleGoldAmount", TxtBtnTripleGoldAmount)("iconBtnTripleGoldCurrency", IconBtnTripleGoldCurrency);
}

void UIModalOfflineView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnGetBonusGold", *this, &UIModalOfflineView::ClickBtnGetBonusGold);
    actions("ClickBtnClose", *this, &UIModalOfflineView::ClickBtnClose);
}

// Gives null until the hub has handed over the currencies, so callers test the result before using
// it.
Stat* UIModalOfflineView::currency(StatCode code) const {
    return Currencies ? FindStat(*Currencies, code) : nullptr;
}

// All fields are filled before Show, which credits GoldGained. As an example of the rounding
// below, 28799.9995 seconds becomes 28800, because single precision steps by about 0.002 at that
// size.
void UIModalOfflineView::ShowGains(const OfflineGains& gains) {
    GoldGained = gains.Gold;
    StagesGained = gains.Stages;
    // The time away is carried in single precision, so a report a hair under a price band's edge is priced as on it.
    OfflineSeconds = static_cast<double>(static_cast<float>(gains.Seconds));
    MaxOfflineStageAllowed = ToInt(gains.MaxStageAllowed);
    StagesPerHour = gains.StagesPerHour;
    ReachedMaxAllowedStageAllowedBonus = gains.ReachedMaxAllowedStageAllowedBonus;
    BonusOfflineGoldPercentage = gains.Bonuses.GoldPercentage;
    BonusOfflineStagingPercentage = gains.Bonuses.StagingPercentage;
    BonusOfflineStagingSpeed = gains.Bonuses.StagingSpeed;
    BonusOfflineStagingHours = gains.Bonuses.StagingHours;
    BonusOfflineGoldHours = gains.Bonuses.GoldHours;
    Show();
}

void UIModalOfflineView::Initialize() {
    Stat* gems = currency(StatCode::Gems);
    if (gems) {
        if (IconBtnTripleGoldCurrency && gems->StatType && gems->StatType->Icon)
            IconBtnTripleGoldCurrency->Picture = gems->StatType->Icon;
        // The gem price may become payable, or stop being so, while the view is open, so a change
        // in gems refreshes the button. The ad events below do the same for the video button.
        gems->OnValueChanged.Add(*this, &UIModalOfflineView::RefreshIfVisible);
    }
    AdManager& ads = *AdManager::Instance();
    ads.OnAdsAvailable.Add(*this, &UIModalOfflineView::RefreshIfVisible);
    ads.OnAdsUnavailable.Add(*this, &UIModalOfflineView::RefreshIfVisible);
    // The first question starts the ads manager watching this placement.
    ads.AdIsAvailable(AdManager::PlacementOffline);
    UIView::Initialize();
}

void UIModalOfflineView::Show() {
    const DateTime now = Time::UtcNow();
    // The first showing passes because no time is set yet. After that the limit is inclusive: a
    // report exactly 30 seconds after the last is dropped, one at 31 is shown. Leaving here,
    // before the gold is added, keeps a repeated report from paying.
    if (lastShown.IsSet() && now.SecondsSince(lastShown) <= ShowAtMostEverySeconds)
        return;
    if (Stat* gold = currency(StatCode::Gold))
        gold->Add(GoldGained, true);
    UIView::Show();
    lastShown = now;
}

void UIModalOfflineView::Hide(float hideDelay) {
    // Only the hide that closes it hands over to what follows; a second one, during its animation, does not.
    const bool wasVisible = IsVisible();
    // Visibility is read before this call because hiding changes it.
    UIView::Hide(hideDelay);
    if (wasVisible)
        openFollowUp();
}

void UIModalOfflineView::openFollowUp() {
    // The director makes the choice, told whether the rating prompt may show at all. At most one
    // window follows.
    const OfflineGainsFollowUp next =
        GameManager::Instance()->FollowUpToOfflineGains(Utilities::RatingManager::Instance()->CanShow());
    if (next == OfflineGainsFollowUp::RatingPrompt) {
        UIManager::Instance()->RateAppView()->Show();
        return;
    }
    if (next != OfflineGainsFollowUp::StarterOffer)
        return;
    // A store that lacks the package offers nothing.
    IAPProduct* product = GameSystems::FindById(GameSystems::IAPManager::Instance()->Products,
                                                ConstantsManager::IAPProductID::PackageStarterMega());
    Ref<UIModalOfferView> offer = UIManager::Instance()->OfferView();
    if (!product || !offer)
        return;
    // The product goes in before Show, because the offer's refresh takes its price labels from it.
    offer->IapProduct = *product;
    offer->Show();
}

void UIModalOfflineView::Refresh() {
    const double stagingCapBonus =
        ReachedMaxAllowedStageAllowedBonus ? static_cast<double>(CappedStagingBonus) : BonusOfflineStagingPercentage;

    costGemsForBonusOfflineGold = ConstantsManager::GetGemCostForOfflineGoldBonus(OfflineSeconds);
    // Halving comes before the minimum: a price of 240 becomes 120, while 80 would become 40 and
    // is raised to 50. ClickBtnGetBonusGold charges this same field, so the player pays the amount
    // on the label.
    if (Utilities::PlatformUtility::GetPlatform() == GamePlatform::Brastovane)
        costGemsForBonusOfflineGold = std::max(costGemsForBonusOfflineGold / 2, BrowserMinimumGems);

    SetText(TxtBtnTripleGoldAmount, Utilities::NumberText(costGemsForBonusOfflineGold));
    SetText(TxtOfflineTime, Numbers::ToStringCountdown(OfflineSeconds));
    SetText(TxtGoldGained, Numbers::ToStringShort(GoldGained));
    SetText(TxtStagesGained, Numbers::ToStringShort(StagesGained));
    // The hour bonuses multiply a base of 8 hours, so a bonus of 1.5 reads as 12 hours.
    SetText(TxtMoreInfo,
            "Offline gold gained: " + Numbers::ToStringShort(GoldGained) + " (" +
                percentage(BonusOfflineGoldPercentage) +
                " bonus)\nMax offline stage allowed: " + std::to_string(MaxOfflineStageAllowed) + " (" +
                percentage(stagingCapBonus) + " bonus)\nStages per hour: " + Numbers::ToStringShort(StagesPerHour) +
                " (" + percentage(BonusOfflineStagingSpeed) + " bonus)\nMax offline staging hours: " +
                Numbers::ToStringShort(BonusOfflineStagingHours * BaseOfflineHours) + " (" +
                percentage(BonusOfflineStagingHours) +
                " bonus)\nMax offline gold hours: " + Numbers::ToStringShort(BonusOfflineGoldHours * BaseOfflineHours) +
                " (" + percentage(BonusOfflineGoldHours) + " bonus)\n");

    // A landscape window shows no videos: the gem offer takes the middle alone.
    if (Utilities::ScreenUtility::IsLandscape()) {
        if (BtnDoubleGold)
            BtnDoubleGold->Owner().SetActive(false);
        // Only the horizontal position moves to the middle; the height stays as the scene set it.
        if (BtnTripleGold)
            BtnTripleGold->Owner().SetLocalPosition({0, BtnTripleGold->Owner().LocalPosition().Y});
    } else if (BtnDoubleGold) {
        // The button stays in place without a video, greyed and not pressable, until the ads
        // manager reports one and triggers another refresh.
        const bool canWatch = AdManager::Instance()->AdIsAvailable(AdManager::PlacementOffline);
        BtnDoubleGold->SetInteractable(canWatch);
        const float alpha = canWatch ? 1.0f : GreyedAlpha;
        SetAlpha(TxtBtnDoubleGoldText.Get(), alpha);
        SetAlpha(IconBtnDoubleGoldCurrency.Get(), alpha);
    }

    if (BtnTripleGold) {
        const Stat* gems = currency(StatCode::Gems);
        // A missing gem stat counts as being unable to pay, and holding exactly the price is
        // enough.
        const bool canPay = gems && gems->Value() >= costGemsForBonusOfflineGold;
        BtnTripleGold->SetInteractable(canPay);
        const float alpha = canPay ? 1.0f : GreyedAlpha;
        SetAlpha(TxtBtnTripleGoldText.Get(), alpha);
        SetAlpha(TxtBtnTripleGoldAmount.Get(), alpha);
        SetAlpha(IconBtnTripleGoldCurrency.Get(), alpha);
    }
    UIView::Refresh();
}

void UIModalOfflineView::ClickBtnGetBonusGold(int button) {
    // Presses that land while it fades out would pay a second time.
    if (!IsVisible())
        return;
    const AudioClips& audio = ConstantsManager::Instance()->Audio;
    if (button == 1) {
        ClickFeedback::Play(BtnDoubleGold.Get(), audio.ButtonClick);
        AdManager& ads = *AdManager::Instance();
        // Availability is asked again at the press, since it may have changed after the last
        // refresh.
        if (!ads.AdIsAvailable(AdManager::PlacementOffline))
            return;
        // The callback is set before the video starts, so that it is in place when the video ends.
        // The amount is copied at the press, so a later report can't change what this video pays.
        // The view is tested first because it may be gone by then.
        ads.OnWatchedSuccessCallback = [view = Ref(*this), amount = GoldGained] {
            if (!view)
                return;
            view->addBonusGold(amount);
            Log::LogMessage("Offline Ad OnWatchedSuccess, added bonus gold.");
        };
        ads.ShowRewardVideo(AdManager::PlacementOffline);
    } else if (button == 2) {
        ClickFeedback::Play(BtnTripleGold.Get(), audio.Purchase);
        if (Stat* gems = currency(StatCode::Gems))
            gems->Subtract(costGemsForBonusOfflineGold, false, true);
        // The base gold was paid when the view opened, so the bonus is only the rest. With 1000
        // gained, this adds 2000 to make 3000, while the video adds 1000 to make 2000.
        addBonusGold(GoldGained * 2);
    }
}

void UIModalOfflineView::addBonusGold(double amount) {
    Stat* gold = currency(StatCode::Gold);
    Ref<BattleController> battle = WorldManager::Instance()->BattleController;
    // The bonus goes through the battle's currency spawn with a delay of half a second, unlike the
    // base gold, which is added to the stat directly.
    if (gold && battle)
        battle->SpawnCurrency(*gold, amount, BonusGoldDelaySeconds);
    Hide(0);
}

void UIModalOfflineView::ClickBtnClose() {
    if (!IsVisible())
        return;
    ClickFeedback::Play(BtnClose.Get());
    Hide(0);
}

void UIModalOfflineView::OnPointerDown(const PointerEvent& /*event*/) {
    // A press on the view closes it as the close button does, but without click feedback. The test
    // keeps presses during the fade-out from hiding it again.
    if (IsVisible())
        Hide(0);
}

} // namespace Ravelnor::CurrentGame
