/*
 * Previews a reset, either a renewal or a true death, and carries it out when the player presses
 * one of its buttons. One set of scene parts serves both kinds, so Refresh rewrites the texts,
 * reward, prices and buttons according to Type. Initialize must come first: it finds the stats and
 * keeps the scene's own texts, which the renewal preview puts back. A press goes through
 * ClickBtnUsePortal, which claims the director's IsUsingPortal flag, settles the payment and then
 * resets, at once for the plain and gem buttons or from a callback once a video has been watched.
 */
#include "game/ui/portals/UIPortalInfoView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/portals/UIPortalView.h"
#include "game/ui/shell/MainView.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

using WidgetParts::SetAlpha;

using Utilities::AdManager;
using Utilities::PercentageShowType;

namespace {

constexpr int StoreTabGems = 3;
constexpr float ButtonSpacing = 8; ///< between the buttons, as the screen's row lays them out
constexpr float HeroesViewAfterUseSeconds = 0.2f;
// Compared with <= against the number of resets so far: totals of 0 and 1 qualify, which makes two
// renewals, and a total of 2 does not.
constexpr double DoubledUpToRenewals = 1; ///< a player's first two renewals pay double, as on an event day

constexpr std::string_view DoubledBonusSuffix = "<#6EABF1> +100%</color>";
constexpr std::string_view DoubledDescriptionLine =
    "\n<color=#6EABF1><b>- Double Shard Event! Get 100% more shards!</b></color>";
constexpr std::string_view RenewalGemsCaption = "+100% Shards";
constexpr std::string_view TrueDeathName = "Portal of True Death";
constexpr std::string_view TrueDeathDescription =
    "- Stage & dungeons reset, heroes to level 1, rank 1, lose shards & gold.\n"
    "- Lose non-unique items, keep uniques, evolves, boosts & other coins.\n"
    "- Gain gems, items & guardian XP from all bosses again.\n"
    "- Gain essence, used for powerful upgrades in essence upgrades screen.";
constexpr std::string_view TrueDeathRewardCaption = "Essence Gained:";
constexpr std::string_view TrueDeathGemsCaption = "+100% Essence";

// Leaves the present picture alone when the image, the stat, its type or the type's icon is
// missing, so a gap in the data never blanks an icon.
void showCurrencyIcon(const Ref<Image>& icon, const Stat* currency) {
    if (icon && currency && currency->StatType && currency->StatType->Icon)
        icon->Picture = currency->StatType->Icon;
}

} // namespace

// Each string names a scene part and is separate from the field beside it, so renaming a field in
// code does not rename the part.
void UIPortalInfoView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields.Required("container", container).Required("descContainer", descContainer);
    fields.Required("btnClose", btnClose).Required("btnUsePortal", btnUsePortal);
    fields.Required("btnUsePortalAd", btnUsePortalAd).Required("btnUsePortalGems", btnUsePortalGems);
    fields.Required("txtName", txtName).Required("txtDescription", txtDescription);
    fields.Required("txtLabelShardsGained", txtLabelShardsGained).Required("txtShardsGained", txtShardsGained);
    fields.Required("txtShardBonus", txtShardBonus).Required("iconCurrencyShards", iconCurrencyShards);
    fields.Required("txtBtnUsePortalText", txtBtnUsePortalText)
        .Required("txtBtnUsePortalAmount", txtBtnUsePortalAmount);
    fields.Required("iconBtnUsePortalCurrency", iconBtnUsePortalCurrency);
    fields.Required("txtBtnUsePortalAdText", txtBtnUsePortalAdText);
    fields.Required("txtBtnUsePortalAdAmount", txtBtnUsePortalAdAmount);
    fields.Required("iconBtnUsePortalAdCurrency", iconBtnUsePortalAdCurrency);
    fields.Required("txtBtnUsePortalAdAmountAd", txtBtnUsePortalAdAmountAd);
    fields.Required("iconBtnUsePortalAdCurrencyAd", iconBtnUsePortalAdCurrencyAd);
    fields.Required("txtBtnUsePortalGemsText", txtBtnUsePortalGemsText);
    fields.Required("txtBtnUsePortalGemsAmount", txtBtnUsePortalGemsAmount);
    fields.Required("iconBtnUsePortalGemsCurrency", iconBtnUsePortalGemsCurrency);
    fields.Required("txtBtnUsePortalGemsAmountGems", txtBtnUsePortalGemsAmountGems);
    fields.Required("iconBtnUsePortalGemsCurrencyGems", iconBtnUsePortalGemsCurrencyGems);
}

void UIPortalInfoView::OfferActions(Actions& actions) {
    UIView::OfferActions(actions);
    actions("ClickBtnUsePortal", *this, &UIPortalInfoView::ClickBtnUsePortal);
    actions("ClickBtnClose", *this, &UIPortalInfoView::ClickBtnClose);
}

// Neither kind of reset costs portal coins: the price labels read 0, and the coin check passes for
// any balance from 0 up, which leaves the stage as the deciding condition. Labels, checks and
// payment all ask here, so a price set here reaches all three.
int UIPortalInfoView::getPortalCost(bool /*trueDeath*/) {
    return 0;
}

// Currencies and GameStats must be set before this runs. Each event hooked up below can change
// what the preview shows: the coin and gem balances, whether a video can be had, and the stage
// reached.
void UIPortalInfoView::Initialize() {
    portalCoins = Require(FindStat(*Currencies, StatCode::ExtraCurrency4));
    totalResets = Require(FindStat(*GameStats, StatCode::Total, AttributeValue::ObjectType_Special));

    portalCoins->OnValueChanged.Add(*this, &UIPortalInfoView::RefreshIfVisible);
    gems().OnValueChanged.Add(*this, &UIPortalInfoView::RefreshIfVisible);
    AdManager& ads = *AdManager::Instance();
    ads.OnAdsAvailable.Add(*this, &UIPortalInfoView::RefreshIfVisible);
    ads.OnAdsUnavailable.Add(*this, &UIPortalInfoView::RefreshIfVisible);
    ads.OnWatchedSuccess.Add(*this, &UIPortalInfoView::RefreshIfVisible);
    WorldManager::Instance()->World->Level->OnStatsAndCostsRecalculated.Add(*this, &UIPortalInfoView::RefreshIfVisible);

    showCurrencyIcon(iconBtnUsePortalGemsCurrencyGems, &gems());
    for (const Ref<Image>& icon : {iconBtnUsePortalCurrency, iconBtnUsePortalAdCurrency, iconBtnUsePortalGemsCurrency})
        showCurrencyIcon(icon, portalCoins.Get());

    // These texts come from the scene and must be read before the first Refresh. A true death
    // preview overwrites all three labels, and reading them after that would leave its wording on
    // the renewal screen.
    defaultTxtName = txtName->Text();
    defaultTxtDescription = txtDescription->Text();
    defaultTxtLabelShardsGained = txtLabelShardsGained->Text();
    UIView::Initialize();
}

int UIPortalInfoView::stage() const {
    return GameManager::MainWorldLevel().CurrentLevel;
}

Stat& UIPortalInfoView::gems() const {
    return Require(FindStat(*Currencies, StatCode::Gems));
}

// Every type other than TrueDeath is shown as a renewal. Each branch has to set whatever the other
// one changes, since the same labels and buttons stay in use when Type switches.
void UIPortalInfoView::Refresh() {
    if (Type == PortalInfoViewType::TrueDeath)
        refreshTrueDeath();
    else
        refreshRenewal();
    UIView::Refresh();
}

// The same coin price goes on all three buttons, including the video button while it is hidden.
void UIPortalInfoView::writePrice() {
    const std::string price = std::to_string(getPortalCost(Type == PortalInfoViewType::TrueDeath));
    for (const Ref<Label>& label : {txtBtnUsePortalAmount, txtBtnUsePortalAdAmount, txtBtnUsePortalGemsAmount})
        label->SetText(price);
}

// Changes the button's response and its look together, so a button that cannot be pressed is also
// drawn dimmed.
void UIPortalInfoView::setButton(const Ref<Button>& button, bool usable, std::initializer_list<Graphic*> parts) {
    button->SetInteractable(usable);
    for (Graphic* part : parts)
        SetAlpha(part, usable ? 1 : DimmedAlpha);
}

// Call this after the video button has been shown or hidden, because only active buttons count
// towards the row's width. The width given goes to the plain and gem buttons; the video button
// keeps its own.
void UIPortalInfoView::setButtonWidths(float width) {
    RectTransform::Of(btnUsePortal->Owner()).SetWidth(width);
    RectTransform::Of(btnUsePortalGems->Owner()).SetWidth(width);

    // The widths stay; on a narrow phone the whole row is drawn smaller so that it keeps within the frame.
    SceneObject* row = btnUsePortal->Owner().Parent();
    if (!row)
        return;
    // Starting one gap below zero cancels the gap added after the last button. Three buttons of
    // 100 give -8 + 3 * 108 = 316, which is three widths and two gaps.
    float wanted = -ButtonSpacing;
    for (const Ref<Button>& button : {btnUsePortal, btnUsePortalAd, btnUsePortalGems})
        if (button->Owner().IsActiveSelf())
            wanted += RectTransform::Of(button->Owner()).Width() + ButtonSpacing;
    const float room = RectTransform::Of(*row).Width();
    // Shrinks but never enlarges: a row wanting 316 in a room of 300 is scaled to about 0.95,
    // while one that fits goes back to 1. That also undoes the shrinking from an earlier refresh.
    const float scale = wanted > room && wanted > 0 ? room / wanted : 1;
    row->SetLocalScale({scale, scale});
}

// Writes back the scene's own texts as well as the changing values, because a true death preview
// may have used the labels before.
void UIPortalInfoView::refreshRenewal() {
    // Here the flag only decides the wording, namely the suffix and the extra description line.
    // The amount shown comes from the director's GetRewardForReset.
    const bool doubled = ConstantsManager::IsShardEvent() || totalResets->CulmulativeValue() <= DoubledUpToRenewals;
    const std::string_view suffix = doubled ? DoubledBonusSuffix : "";
    writePrice();
    showCurrencyIcon(iconCurrencyShards, FindStat(*Currencies, StatCode::ExtraCurrency1));
    txtLabelShardsGained->SetText(defaultTxtLabelShardsGained);
    txtName->SetText(defaultTxtName);
    txtDescription->SetText(doubled ? defaultTxtDescription + std::string(DoubledDescriptionLine)
                                    : defaultTxtDescription);
    txtBtnUsePortalGemsText->SetText(std::string(RenewalGemsCaption));

    // The director pays by the same reckoning.
    const double bonus = ConstantsManager::Instance()->BonusShards->StatGlobal().ValueComputedGlobal();
    txtShardsGained->SetText(
        Utilities::DoubleExtensions::ToStringShort(GameManager::Instance()->GetRewardForReset(false), false));
    txtShardBonus->SetText("(" + Utilities::DoubleExtensions::ToStringPercent(bonus, PercentageShowType::Increase) +
                           " Bonus" + std::string(suffix) + ")");
    txtBtnUsePortalGemsAmountGems->SetText(Utilities::NumberText(RenewalGemPrice));

    // In landscape the video button is hidden and the two others take the wide width; in portrait
    // all three share the row.
    const bool landscape = Utilities::ScreenUtility::IsLandscape();
    btnUsePortalAd->Owner().SetActive(!landscape);
    setButtonWidths(landscape ? WideButtonWidth : NarrowButtonWidth);

    const double price = getPortalCost(false);
    // Coins and stage together open the way for every button. The video and gem buttons build on
    // this result, so neither is usable when the plain one is not.
    const bool canPay = portalCoins->Value() >= price && stage() >= RenewalStage;
    setButton(btnUsePortal, canPay,
              {txtBtnUsePortalText.Get(), txtBtnUsePortalAmount.Get(), iconBtnUsePortalCurrency.Get()});
    const bool canWatch = !landscape && AdManager::Instance()->AdIsAvailable(AdManager::PlacementShards) && canPay;
    setButton(btnUsePortalAd, canWatch,
              {txtBtnUsePortalAdText.Get(), txtBtnUsePortalAdAmount.Get(), iconBtnUsePortalAdCurrency.Get(),
               txtBtnUsePortalAdAmountAd.Get(), iconBtnUsePortalAdCurrencyAd.Get()});
    // The gem balance is left out on purpose of this condition: a player short of gems can still
    // press, and ClickBtnUsePortal then opens the store instead of resetting.
    setButton(btnUsePortalGems, canPay,
              {txtBtnUsePortalGemsText.Get(), txtBtnUsePortalGemsAmount.Get(), iconBtnUsePortalGemsCurrency.Get(),
               txtBtnUsePortalGemsAmountGems.Get(), iconBtnUsePortalGemsCurrencyGems.Get()});
}

// Mirrors refreshRenewal with fixed texts, the essence icon and its own stage requirement. It
// reads neither the shard event nor the shard bonus.
void UIPortalInfoView::refreshTrueDeath() {
    writePrice();
    showCurrencyIcon(iconCurrencyShards, FindStat(*Currencies, StatCode::ExtraCurrency5));
    txtName->SetText(std::string(TrueDeathName));
    txtDescription->SetText(std::string(TrueDeathDescription));
    txtLabelShardsGained->SetText(std::string(TrueDeathRewardCaption));
    txtBtnUsePortalGemsText->SetText(std::string(TrueDeathGemsCaption));
    txtShardsGained->SetText(
        Utilities::DoubleExtensions::ToStringShort(GameManager::Instance()->GetRewardForReset(true), false));
    // The bonus label belongs to shards, so it is emptied here; otherwise the text of an earlier
    // renewal preview would stay beside the essence.
    txtShardBonus->SetText("");
    txtBtnUsePortalGemsAmountGems->SetText(Utilities::GroupedText(TrueDeathGemPrice));

    // True death has no video offer in either orientation. Hiding the button before setting the
    // widths keeps it out of the row's sum.
    btnUsePortalAd->Owner().SetActive(false);
    setButtonWidths(WideButtonWidth);

    const double price = getPortalCost(true);
    const bool canPay = portalCoins->Value() >= price && stage() >= TrueDeathStage;
    setButton(btnUsePortal, canPay,
              {txtBtnUsePortalText.Get(), txtBtnUsePortalAmount.Get(), iconBtnUsePortalCurrency.Get()});
    // In contrast to the renewal, the gem button needs the full gem price at hand before it can be
    // pressed.
    setButton(btnUsePortalGems, canPay && gems().Value() >= TrueDeathGemPrice,
              {txtBtnUsePortalGemsText.Get(), txtBtnUsePortalGemsAmount.Get(), iconBtnUsePortalGemsCurrency.Get(),
               txtBtnUsePortalGemsAmountGems.Get(), iconBtnUsePortalGemsCurrencyGems.Get()});
}

// The shared end of the plain and gem routes. The first argument of Reset is false here and true
// in the video callback, which goes through the same steps by itself.
void UIPortalInfoView::usePortal(bool trueDeath, bool gemsBonus) {
    // The run's count of unique items ends with the reset, and only then: a dungeon run keeps its limit otherwise.
    WorldManager::Instance()->BattleController->UniqueItemsGainedThisRun = 0;
    GameManager::Instance()->Reset(false, gemsBonus, trueDeath);
    UIManager::Instance()->ShowMainView(MainView::Heroes, HeroesViewAfterUseSeconds);
}

// The number passed in says which button was pressed and so how the bonus is paid for: not at all,
// with gems or with a video.
void UIPortalInfoView::ClickBtnUsePortal(int button) {
    GameManager& director = *GameManager::Instance();
    // A second press while a reset is under way is dropped here, before anything is paid, so one
    // passage cannot be charged or carried out twice.
    if (director.IsUsingPortal)
        return;
    director.IsUsingPortal = true;
    director.PlayerTookAction();
    // Type is read once, so price and reset agree on the kind even if the screen is given another
    // Type later.
    const bool trueDeath = Type == PortalInfoViewType::TrueDeath;
    const Ref<Button>& pressed = button == PlainButton  ? btnUsePortal
                                 : button == GemsButton ? btnUsePortalGems
                                                        : btnUsePortalAd;
    HeroScreenParts::Pulse(pressed);
    director.SubtractPortalCoins(getPortalCost(trueDeath));

    if (button == GemsButton) {
        const double price = trueDeath ? TrueDeathGemPrice : RenewalGemPrice;
        if (gems().Value() < price) {
            // Nothing is reset on this path, so the flag is released before the store opens. Left
            // set, it would make the check at the top ignore the next press, even after the player
            // had bought gems.
            director.IsUsingPortal = false;
            UIManager::Instance()->ShowViewStore(StoreTabGems);
            return;
        }
        // The gems leave only after the balance check above, and before the reset that they pay
        // for.
        gems().Subtract(price, false, true);
        return usePortal(trueDeath, true);
    }
    if (button == VideoButton) {
        // Without a video the flag stays set; the director clears it at the next battle start.
        AdManager& ads = *AdManager::Instance();
        if (!ads.AdIsAvailable(AdManager::PlacementShards))
            return;
        // The callback is set before the video starts and runs after this method has returned. It
        // therefore holds its own copy of trueDeath and reaches everything else through the
        // managers, without relying on this view.
        ads.OnWatchedSuccessCallback = [trueDeath] {
            if (Ref<BattleController> battle = WorldManager::Instance()->BattleController)
                battle->UniqueItemsGainedThisRun = 0;
            GameManager::Instance()->Reset(true, false, trueDeath);
            UIManager::Instance()->ShowMainView(MainView::Heroes, HeroesViewAfterUseSeconds);
        };
        ads.ShowRewardVideo(AdManager::PlacementShards);
        // Returns without resetting. The reset belongs to the callback alone, so a video that is
        // not watched to success brings no reward.
        return;
    }
    usePortal(trueDeath, false);
}

// Puts the hub's default description back after hiding, so the line about this portal does not
// linger. The hub is used without a check and must exist by now.
void UIPortalInfoView::ClickBtnClose() {
    GameManager::Instance()->HideHandIcon();
    HeroScreenParts::Press(btnClose);
    Hide(0);
    UIPortalView& hub = *UIManager::Instance()->PortalView();
    hub.SetDescription(hub.DefaultDescription, false);
}

} // namespace Ravelnor::CurrentGame
