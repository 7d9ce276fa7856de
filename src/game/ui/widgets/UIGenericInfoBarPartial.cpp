/*
 * Prepares one list row, keeps it up to date and hands its drawing to the method for its kind.
 * Initialize derives the kind and, where it can, the price from the model, then subscribes to the
 * events that can change what is shown. Most handlers end in refreshWhenShown, so a hidden row
 * does no drawing work. Refresh picks the drawing by infoBarType, then redraws the icon and places
 * the price. CloneIcon has to come before Initialize, because Initialize gives the model to
 * whichever icon GenericIcon refers to at that moment.
 */
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/ui/UIView.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/Timer.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/WidgetParts.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

/// Prices that no balance of the player's holds: a video, real money, experience.
bool isFollowedCurrency(StatCode code) {
    return code != StatCode::Ad && code != StatCode::Money && code != StatCode::XP;
}

} // namespace

// The strings name the template's parts independently of the C++ members, so a member can be
// renamed alone, but its string has to stay as the template spells it.
void UIGenericInfoBarPartial::Describe(Fields& fields) {
    UIPartialView::Describe(fields);
    fields("container", Container)("iconContainer", IconContainer)("expiresContainer", ExpiresContainer);
    fields("dpsContainer", DpsContainer)("iconGuardian", IconGuardian)("lockedOverlay", LockedOverlay);
    fields("btnPause", BtnPause)("btnBuy", BtnBuy)("btnBuyImage", BtnBuyImage)("txtDps", TxtDps)("txtHP", TxtHP);
    fields("txtName", TxtName)("txtDescription", TxtDescription)("txtPrice", TxtPrice)("txtMisc", TxtMisc);
    fields("txtDamageType", TxtDamageType)("txtClass", TxtClass)("txtExpires", TxtExpires);
    fields("iconCurrency", IconCurrency)("iconMisc", IconMisc)("imgPause", ImgPause)("imgPlay", ImgPlay);
    fields("txtBuyCount", TxtBuyCount)("genericIcon", GenericIcon);
}

// Set-up

void UIGenericInfoBarPartial::CloneIcon(bool clickable) {
    // The template's own placement puts the copy where its holder is.
    UIGenericIconPartial& copy =
        MonoFactoryManager::Instance()->Clone(*GenericIcon, &IconContainer->Owner(), true, false, "");
    // From here on the row changes its own copy, so a model or selection set on it does not reach
    // the shared template.
    GenericIcon = copy;
    copy.View = View;
    copy.Clickable = clickable;
    copy.Cloned = true;
    // In the two loadout modes the row itself takes the tap, through ClickBtnBuy, so its icon is
    // set to Plain. In other modes the copy keeps the mode it was cloned with.
    if (SelectModeType == SelectModeType::Items || SelectModeType == SelectModeType::Heroes)
        copy.SelectModeType = SelectModeType::Plain;
    // The copy has no model from this row yet. Initialize sets one and then initialises the icon
    // again, so the icon has to bear both calls.
    copy.Initialize();
}

void UIGenericInfoBarPartial::Initialize() {
    UIPartialView::Initialize();
    // Both positions are taken before anything is drawn, because adjustPricePosition shifts from
    // them. Taken after a drawing, they would already contain an offset and the next one would
    // come on top.
    if (IconCurrency)
        defaultPositionIconCurrency = IconCurrency->Owner().LocalPosition();
    if (TxtPrice)
        defaultPositionTxtPrice = TxtPrice->Owner().LocalPosition();

    // The order matters: an upgrade row carries its root Leveler as well as its Unlockable, so
    // testing Leveler first would turn it into a hero row.
    if (Unlockable) {
        initializeUnlockable(*Unlockable);
    } else if (IapProduct) {
        infoBarType = InfoBarType::IAP;
        GenericIcon->SetIapProduct(*IapProduct);
        StatPrice = IapProduct->Cost;
    } else if (Leveler) {
        initializeLeveler(*Leveler);
    }

    // initializeLeveler chooses no price, so a hero row follows no balance from here unless
    // StatPrice was set beforehand. onHeroIsActive can subscribe it later.
    if (StatPrice && isFollowedCurrency(StatPrice->Code()))
        followCurrency(true);
    GenericIcon->Initialize();
}

void UIGenericInfoBarPartial::initializeUnlockable(GameSystems::Unlockable& unlockable) {
    const Ref<GameSystems::Leveler> root = unlockable.RootLeveler();
    // The root leveler's id alone separates boosts from upgrades. An unlockable without a root
    // counts as an upgrade.
    if (root && HasIdPrefix(root->Id, "b")) {
        infoBarType = InfoBarType::Boost;
        GameSystems::Unlockable& boost = *At(Leveler->Unlockables, 0);
        boost.OnUseTypeChanged.Add(*this, &UIGenericInfoBarPartial::handleUnlockableEventsUseChanged);
        boost.OnDurationElapsed.Add(*this, &UIGenericInfoBarPartial::handleUnlockableTimerEvents);
        boost.OnCoolDownElapsed.Add(*this, &UIGenericInfoBarPartial::handleUnlockableTimerEvents);
        // A tick rewrites only the countdown label through refreshExpires, which spares a whole
        // redraw each time.
        if (boost.TimerInfo.DurationTimer)
            boost.TimerInfo.DurationTimer->OnTick.Add(*this, &UIGenericInfoBarPartial::refreshExpires);
    } else {
        infoBarType = InfoBarType::Upgrade;
        unlockable.OnUnlocked.Add(*this, &UIGenericInfoBarPartial::handleUnlockableEvents);
        unlockable.OnLevelUp.Add(*this, &UIGenericInfoBarPartial::handleUnlockableLevelUpEvents);
        // The level of the root leveler decides whether buyUpgrade accepts the purchase, so its
        // level-ups matter to this row as much as the upgrade's own events.
        Leveler->OnLevelUp.Add(*this, &UIGenericInfoBarPartial::onLevelerLevelUp);
    }
    GenericIcon->SetUnlockable(unlockable, SelectModeType::Null);

    // The upgrade's own leveler sets the price first, then a cost override worked out by the root,
    // and last the root's first level-up cost. With neither leveler nor root, StatPrice stays as
    // it was.
    if (unlockable.Leveler)
        StatPrice = unlockable.Leveler->Cost();
    else if (unlockable.CostOverride != 0 && root) {
        const StatList costs = root->GetCostsForUnlockableGlobal(unlockable);
        StatPrice = At(costs, 0);
    } else if (root)
        StatPrice = At(root->CostInfo.LevelUpCosts, 0);

    // A video has no balance to follow, so the ad events take the place of the currency
    // subscription. They go to RefreshIfVisible directly, without the isShown test.
    if (StatPrice && StatPrice->Code() == StatCode::Ad) {
        AdManager& ads = *AdManager::Instance();
        ads.OnAdsAvailable.Add(*this, &UIGenericInfoBarPartial::RefreshIfVisible);
        ads.OnAdsUnavailable.Add(*this, &UIGenericInfoBarPartial::RefreshIfVisible);
        ads.OnWatchedSuccess.Add(*this, &UIGenericInfoBarPartial::onAdWatched);
    }
}

void UIGenericInfoBarPartial::initializeLeveler(GameSystems::Leveler& leveler) {
    GenericIcon->SetLeveler(leveler);
    // The prefix test ignores case: "HU1" gives Hero and "B14" gives Boost. An item needs both
    // letters "ge", so an id with "g" and another letter falls through to Boost.
    infoBarType = HasIdPrefix(leveler.Id, "h")    ? InfoBarType::Hero
                  : HasIdPrefix(leveler.Id, "ge") ? InfoBarType::Item
                                                  : InfoBarType::Boost;
    // Items and boosts set up from a leveler subscribe to nothing here. Only a hero's numbers
    // depend on the events below.
    if (infoBarType != InfoBarType::Hero)
        return;
    GameManager& game = *GameManager::Instance();
    game.OnRankOnlyModeChanged.Add(*this, &UIGenericInfoBarPartial::onRankOnlyModeChanged);
    leveler.OnStatsAndCostsRecalculated.Add(*this, &UIGenericInfoBarPartial::onStatsAndCostsRecalculated);
    game.OnCacheInvalidated.Add(*this, &UIGenericInfoBarPartial::onCacheInvalidated);
    leveler.OnIsActive.Add(*this, &UIGenericInfoBarPartial::onHeroIsActive);
}

// StatPrice must be set, as it is read without a test. To unsubscribe, call this while StatPrice
// still names the old currency. A currency missing from the list is passed over.
void UIGenericInfoBarPartial::followCurrency(bool follow) {
    if (!Currencies)
        return;
    if (Stat* currency = FindStat(*Currencies, StatPrice->Code()))
        currency->OnValueChanged.Subscribe(follow, *this, &UIGenericInfoBarPartial::handleStatChangeEvents);
}

void UIGenericInfoBarPartial::SetSelected(bool isSelected) {
    selected = isSelected;
    GenericIcon->Selected = isSelected;
}

// Drawing

void UIGenericInfoBarPartial::Refresh() {
    switch (infoBarType) {
    case InfoBarType::Hero: refreshHero(); break;
    case InfoBarType::Upgrade: refreshUpgrade(); break;
    case InfoBarType::IAP: refreshIapProduct(); break;
    case InfoBarType::Item: refreshItem(); break;
    default: refreshBoost(); break;
    }
    GenericIcon->Refresh();
    // A price in real money keeps its place. Every other row goes through adjustPricePosition
    // after its text is drawn, since the offset depends on that text.
    const bool realMoney =
        infoBarType == InfoBarType::IAP && IapProduct && IapProduct->Cost && IapProduct->CostsRealMoney();
    if (!realMoney)
        adjustPricePosition();
}

void UIGenericInfoBarPartial::adjustPricePosition() {
    if (!TxtPrice)
        return;
    // A price of "950" has three characters, so index 2 gives an offset of 8. "1.5K" has four and
    // gets 0, which puts it back in its default place. Adding to the default rather than the
    // current position keeps repeated refreshes from drifting.
    const std::size_t characters = CharacterCount(TxtPrice->Text());
    const float offset = characters >= 1 && characters <= 3 ? ShortPriceOffsets[characters - 1] : 0;
    TxtPrice->Owner().SetLocalPosition(defaultPositionTxtPrice + Vec2{offset, 0});
    if (IconCurrency)
        IconCurrency->Owner().SetLocalPosition(defaultPositionIconCurrency + Vec2{offset, 0});
}

void UIGenericInfoBarPartial::makePriceAvailable(bool available) {
    if (BtnBuy)
        BtnBuy->SetInteractable(available);
    const float alpha = available ? 1 : DimmedAlpha;
    // The price label's whole colour, not just its alpha, is copied to TxtMisc and TxtBuyCount
    // below. The icons keep their own colour and change only in alpha.
    const Color price = TxtPrice ? TxtPrice->Tint.WithAlpha(alpha) : Color{}.WithAlpha(alpha);
    if (TxtPrice)
        TxtPrice->Tint = price;
    if (TxtMisc)
        TxtMisc->Tint = price;
    if (TxtBuyCount)
        TxtBuyCount->Tint = price;
    if (IconCurrency)
        IconCurrency->Tint = IconCurrency->Tint.WithAlpha(alpha);
    if (IconMisc)
        IconMisc->Tint = IconMisc->Tint.WithAlpha(alpha);
}

void UIGenericInfoBarPartial::increaseCurrencySpentStat(StatCode statCode, double amount) {
    if (!GameStats)
        return;
    // Only gold and gems have a spending total here. Any other currency maps to Null and is left
    // unbooked.
    const AttributeValue tag = statCode == StatCode::Gold   ? AttributeValue::Faction_1
                               : statCode == StatCode::Gems ? AttributeValue::Faction_4
                                                            : AttributeValue::Null;
    if (tag == AttributeValue::Null)
        return;
    if (Stat* spent = FindStat(*GameStats, StatCode::Total, tag))
        spent->Add(amount, false);
}

// Events

bool UIGenericInfoBarPartial::isShown() const {
    return View && View->IsVisible() && SubViewVisible;
}

void UIGenericInfoBarPartial::refreshWhenShown() {
    if (isShown())
        RefreshIfVisible();
}

// A balance that moves changes only what the wallet decides: for a hero, whether its price can be paid, and its price
// itself where the row buys as many levels as can be paid. The rest follows the row's own events, save a level cap that
// moved without one: then the whole row is drawn again.
void UIGenericInfoBarPartial::handleStatChangeEvents(Stat&, double, double) {
    // IsVisible is tested here because this path may call Refresh itself instead of
    // RefreshIfVisible.
    if (!isShown() || !IsVisible())
        return;
    // For a hero the cheap update is tried first, and false from it leads to the full Refresh.
    // Other kinds skip straight to the full one.
    if (infoBarType != InfoBarType::Hero || !refreshHeroAffordability())
        Refresh();
}

void UIGenericInfoBarPartial::onStatsAndCostsRecalculated(LevelerBase&, bool) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::onRankOnlyModeChanged(GameManager&, bool) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::onCacheInvalidated(GameManager&, bool affectsGlobal) {
    if (affectsGlobal)
        refreshWhenShown();
}

void UIGenericInfoBarPartial::onLevelerLevelUp(LevelerBase&, int, int) {
    // The leveler's event is passed on as if the upgrade itself had changed. Without an Unlockable
    // there is nothing to redraw.
    if (Unlockable)
        handleUnlockableEvents(*Unlockable, Unlockable->Unlocked);
}

void UIGenericInfoBarPartial::handleUnlockableEvents(GameSystems::Unlockable&, bool) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::handleUnlockableLevelUpEvents(GameSystems::Unlockable&) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::handleUnlockableTimerEvents(GameSystems::Unlockable&) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::handleUnlockableEventsUseChanged(GameSystems::Unlockable&, InUseType) {
    refreshWhenShown();
}

void UIGenericInfoBarPartial::refreshExpires(Utilities::Timer& timer) {
    if (isShown() && TxtExpires)
        TxtExpires->SetText(FloatExtensions::ToStringCountdown(timer.TimeLeft()));
}

void UIGenericInfoBarPartial::onAdWatched(const std::string&) {
    RefreshIfVisible();
}

void UIGenericInfoBarPartial::onHeroIsActive(LevelerBase& leveler) {
    // The currency of a hero's cost may differ once the hero is active. If the code is unchanged,
    // the present subscription is kept.
    const StatCode code = leveler.Cost().Code();
    if (StatPrice && StatPrice->Code() == code)
        return;
    if (!Currencies)
        return;
    // The old currency is dropped before StatPrice changes, because followCurrency looks the
    // currency up through it. Going from gems to gold, the reverse order would unsubscribe from
    // gold and leave the row listening to gems.
    if (StatPrice)
        followCurrency(false);
    StatPrice = leveler.Cost();
    followCurrency(true);
}

} // namespace Ravelnor::CurrentGame
