// What a row's buttons do: the buy button chooses the row in a loadout, or buys what it shows, and the pause button
// holds or resumes a boost. Every purchase pays first, books what it paid in the statistics, and then gives.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/core/Log.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/Timer.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericIconPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/ui/widgets/store/StoreViewType.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {

using namespace WidgetParts;

namespace {

constexpr float BoostBoughtVolume = 0.5f;
constexpr float BoostWatchedVolume = 0.85f;
constexpr float LevelUpVolume = 0.75f;

/// Heroes that join at a level of their own rather than the first.
struct HireLevel {
    std::string_view Id;
    int Level;
};
// The level is a gift on top of the hire: "HU1" is paid for as one level and then set to level 10
// by levelHeroUp.
constexpr HireLevel HireLevels[] = {{"HU1", 10}, {"HD2", 22}, {"HE1", 55}};
/// The tabs of the hero list that a hire shows.
constexpr int ActiveTab = 1;
constexpr int ReserveTab = 2;
/// The one hero who, once hired, waits in the reserve.
constexpr std::string_view HiredIntoReserve = "HH2";

const AudioClips& clips() {
    return ConstantsManager::Instance()->Audio;
}

void play(const AudioClip* clip, float volume = 0) {
    AudioManager::Instance()->PlayClip(clip, 0, 0, volume);
}

// A paused boost counts as running, so a further purchase lengthens the time it has left instead
// of starting it afresh.
bool isRunning(const Unlockable& boost) {
    return boost.CurrentUseType == InUseType::InUse || boost.CurrentUseType == InUseType::Paused;
}

} // namespace

void UIGenericInfoBarPartial::OfferActions(Actions& actions) {
    actions("ClickBtnBuy", *this, &UIGenericInfoBarPartial::ClickBtnBuy)("ClickBtnPause", *this,
                                                                         &UIGenericInfoBarPartial::ClickBtnPause);
}

void UIGenericInfoBarPartial::ClickBtnBuy() {
    GameManager::Instance()->PlayerTookAction();
    // The loadout modes are tested before the kind, so a tap there only toggles the row and spends
    // nothing. Outside them an item row has no purchase and falls to the default case.
    if (SelectModeType == SelectModeType::Heroes || SelectModeType == SelectModeType::Items)
        return selectOrDrop();
    switch (infoBarType) {
    case InfoBarType::Upgrade: return buyUpgrade();
    case InfoBarType::Boost: return buyBoost();
    case InfoBarType::IAP: return buyProduct();
    case InfoBarType::Hero: return buyHero();
    default: return;
    }
}

void UIGenericInfoBarPartial::ClickBtnPause() {
    GameManager::Instance()->PlayerTookAction();
    pulse(BtnPause);
    play(clips().ButtonClick);
    // The argument makes this a toggle: true holds a boost in use, and false in any other state
    // lets it go on.
    if (GameSystems::Unlockable* boost = boostShown())
        boost->Pause(boost->CurrentUseType == InUseType::InUse);
}

void UIGenericInfoBarPartial::selectOrDrop() {
    if (!Selectable)
        return;
    // The new state is set on the row and its icon before OnSelected is raised, so listeners see
    // it already. The Refresh at the end then also draws whatever a listener changed, for example
    // through SetSelected.
    selected = !selected;
    pulse(BtnBuy);
    play(clips().ButtonClick);
    GenericIcon->Selected = selected;
    GenericIcon->Refresh();
    OnSelected.Raise(*this, selected);
    Refresh();
}

// Upgrades

void UIGenericInfoBarPartial::buyUpgrade() {
    GameSystems::Unlockable& upgrade = *Unlockable;
    // An upgrade with a leveler of its own can be bought level by level until MaxLevels. One
    // without is unlocked a single time, once the root leveler has reached UnlockLevel: with an
    // UnlockLevel of 25, level 24 is turned away and 25 passes.
    const Ref<LevelerBase>& own = upgrade.Leveler;
    if (!own && upgrade.Unlocked)
        return;
    // The buy button is dimmed for these too, but a price is never taken for nothing.
    if (own ? own->CurrentLevel >= own->MaxLevels
            : upgrade.AutoUnlock || !Leveler || Leveler->CurrentLevel < upgrade.UnlockLevel)
        return;

    // The price is worked out again at the tap rather than taken from the label, which may be
    // older than the last change of cost. An empty cost list counts as 0.
    double amount = 0;
    if (own) {
        amount = own->CostForMultipleLevelsGlobal(CostForNumberOfLevels, 0).ValueComputedGlobal();
    } else {
        const StatList costs = Leveler->GetCostsForUnlockableGlobal(upgrade);
        amount = costs.empty() ? 0 : costs.front()->ValueComputedGlobal();
    }
    // A row without a price, or a currency missing from the wallet, ends the purchase before
    // anything is taken.
    Stat* currency = StatPrice ? wallet(StatPrice->Code()) : nullptr;
    if (!currency || !currency->HasEnough(amount))
        return;
    currency->Subtract(amount, false, true);
    if (own)
        own->LevelUp(true);
    else
        upgrade.Unlock(true);

    // Every path that reaches this line has paid. The count that follows covers one-time unlocks
    // only, not further levels of an upgrade.
    bookPurchase(amount);
    if (!own)
        countStatistic(AttributeValue::Faction_2);
    pulse(BtnBuy);
    play(own ? clips().LevelUp : clips().ButtonClick);
    Refresh();
}

// Boosts

GameSystems::Unlockable* UIGenericInfoBarPartial::boostShown() const {
    // A row set up from a leveler alone stands for that leveler's first unlockable. Callers must
    // expect null when there is none.
    if (Unlockable)
        return Unlockable.Get();
    return Leveler && !Leveler->Unlockables.empty() ? Leveler->Unlockables.front().Get() : nullptr;
}

void UIGenericInfoBarPartial::buyBoost() {
    // The badge goes at the tap itself, even when the purchase then fails.
    SetShown(GenericIcon->Badge, false);
    GameSystems::Unlockable* boost = boostShown();
    if (!boost)
        return;
    const Ref<Timer>& duration = boost->TimerInfo.DurationTimer;

    if (StatPrice && StatPrice->Code() == StatCode::Ad) {
        AdManager& ads = *AdManager::Instance();
        // The limit is checked again at the tap, since time or ad availability may have changed
        // after the last drawing. With 8999 seconds left a video is accepted, and with 9000 it is
        // not.
        if (!duration || duration->TimeLeft() >= MostSecondsBeforeAnotherVideo || !ads.AdIsAvailable(VideoPlacement))
            return;
        pulse(BtnBuy);
        // The video ends some time after this method has returned, so the reward is given in the
        // callback, which tests its reference to the row first. It is assigned before the video
        // starts and replaces any callback set earlier.
        ads.OnWatchedSuccessCallback = [row = Ref(*this)] {
            if (row)
                row->boostVideoWatched();
        };
        ads.ShowRewardVideo(VideoPlacement);
        return;
    }

    const double amount = Leveler->Cost().ValueComputed();
    Stat* currency = StatPrice ? wallet(StatPrice->Code()) : nullptr;
    // The store opens on its gem page whichever currency was short.
    if (!currency || !currency->HasEnough(amount)) {
        Log::LogMessage("Not enough currency to buy boost.");
        openStoreForGems();
        return;
    }
    if (Stat* payer = wallet(Leveler->Cost().Code()))
        payer->Subtract(amount, false, true);

    if (isRunning(*boost) && duration) {
        // DefaultDefaultDuration is not changed here, so each purchase adds the same amount: with
        // 1800 as that amount and 600 seconds left, the timer goes to 2400. For a timer that runs
        // offline, DefaultDuration grows along with it.
        const float more = duration->DefaultDefaultDuration;
        duration->SetTimeLeft(duration->TimeLeft() + more);
        if (duration->RunsOffline)
            duration->DefaultDuration += more;
        // Buying more time for a paused boost also resumes it.
        if (boost->CurrentUseType == InUseType::Paused)
            boost->Pause(false);
    } else {
        boost->Use();
    }

    bookPurchase(amount);
    countStatistic(AttributeValue::Faction_6);
    pulse(BtnBuy);
    play(clips().BoostUsed, BoostBoughtVolume);
    clearBadge(BadgeType::Shop, Leveler->Id);
    Refresh();
}

void UIGenericInfoBarPartial::boostVideoWatched() {
    play(clips().BoostUsed, BoostWatchedVolume);
    GameSystems::Unlockable* boost = boostShown();
    if (!boost)
        return;
    const Ref<Timer>& duration = boost->TimerInfo.DurationTimer;
    // A running boost with 600 seconds left goes to 1500, and a paused one resumes. Otherwise the
    // boost starts with its own duration, not with SecondsForAVideo.
    if (isRunning(*boost) && duration) {
        duration->SetTimeLeft(duration->TimeLeft() + SecondsForAVideo);
        if (boost->CurrentUseType == InUseType::Paused)
            boost->Pause(false);
    } else {
        boost->Use();
    }
    // Nothing was paid from the wallet, so the use is counted but no spending is booked.
    countStatistic(AttributeValue::Faction_6);
    Refresh();
}

// Products

bool UIGenericInfoBarPartial::productForSale() const {
    const GameSystems::IAPProduct& product = *IapProduct;
    const GameManager& game = *GameManager::Instance();
    // Gold can be bought once per reset, and only with at least one hero in the party. Other
    // products are for sale unless they would give permanent boosts that the player already has.
    if (product.StatToGive && product.StatToGive->Code() == StatCode::Gold)
        return game.GoldBuysThisReset <= 0 && HeroesActive && HeroesActive->Count() > 0;
    return !(game.HasPermanentBoosts && IsPermanentBoostsProduct(product));
}

void UIGenericInfoBarPartial::buyProduct() {
    GameSystems::IAPProduct& product = *IapProduct;
    if (!product.Cost || !productForSale())
        return;
    if (product.CostsRealMoney()) {
        // The goods come with the store's word that it was paid for, and not before.
        pulse(BtnBuy);
        play(clips().ButtonClick);
        IAPManager::Instance()->Purchase(product);
        return;
    }
    // Of the in-game currencies only gems buy products, and a price in another one ends here.
    if (product.Cost->Code() != StatCode::Gems)
        return;

    const double price = product.Cost->Value();
    Stat* gems = wallet(StatCode::Gems);
    if (!gems || !gems->HasEnough(price)) {
        openStoreForGems();
        return;
    }
    gems->Subtract(price, false, true);
    // The row gives no goods itself. It raises the purchase event, and delivery is left to the
    // listeners, so the gems have to be taken first.
    IAPManager::Instance()->OnPurchaseSuccess.Raise(product);
    bookPurchase(price);
    pulse(BtnBuy);
    play(clips().Purchase);
}

// Heroes

void UIGenericInfoBarPartial::buyHero() {
    // A hired hero outside the party is moved in by the tap, at no cost. An unhired hero goes to
    // levelHeroUp, which handles hiring as well.
    if (Leveler->IsActive && !IsHeroInActiveParty)
        moveHeroIntoParty();
    else
        levelHeroUp();
}

void UIGenericInfoBarPartial::moveHeroIntoParty() {
    // The size is checked before a battle slot is asked for, so a sixth hero is never added.
    if (!HeroesActive || HeroesActive->Count() >= PartySize)
        return;
    GameSystems::Leveler& hero = *Leveler;
    HeroesActive->Add(hero, ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(hero, *HeroesActive), true, true);
    play(clips().ButtonClick);
}

void UIGenericInfoBarPartial::levelHeroUp() {
    GameSystems::Leveler& hero = *Leveler;
    if (!Currencies)
        return;
    // Kept from before the payment, so that every later branch treats a hire as a hire even if
    // levelling changes IsActive.
    const bool recruited = hero.IsActive;
    int levels = costForNumberOfLevelsToUse;
    // The purchase stops at the cap: a hero at 95 of 100 with 10 levels asked for gets 5. Adding
    // as double keeps a large level from overflowing int.
    if (recruited && static_cast<double>(hero.CurrentLevel) + levels > hero.MaxLevels)
        levels = hero.MaxLevels - hero.CurrentLevel;
    // A hire costs one level, whatever number the row is set to buy.
    const int bought = recruited ? levels : 1;
    if (!hero.CanLevelUp(*Currencies, bought))
        return;

    // What is booked is the price of the levels paid for, not the price that the row showed last: the payment
    // refreshes the row, and a bulk price is a working stat that the next question overwrites.
    const StatCode paidIn = hero.Cost().Code();
    const double paid = hero.CostForMultipleLevelsGlobal(bought, 0).ValueComputedGlobal();
    hero.SubtractCostsForLevel(*Currencies, bought);
    increaseCurrencySpentStat(paidIn, paid);
    if (!recruited)
        clearBadge(BadgeType::Hero, hero.Id);

    // Several levels are set in one step, while a single level and a hire go through LevelUp.
    if (levels != 1 && recruited)
        hero.SetLevel(ToInt(static_cast<double>(hero.CurrentLevel) + levels), true, true);
    else
        hero.LevelUp(true);
    pulse(BtnBuy);
    play(clips().LevelUp, LevelUpVolume);
    if (recruited) {
        Refresh();
        return;
    }

    // This follows LevelUp, so the hero's own starting level replaces the one the hire gave.
    // Heroes not in the table keep theirs.
    for (const HireLevel& start : HireLevels)
        if (hero.Id == start.Id)
            hero.SetLevel(start.Level, true, true);
    showHeroesAfterHire(hero.Id == HiredIntoReserve);
}

// The hub, which a scene of rows alone goes without

void UIGenericInfoBarPartial::openStoreForGems() const {
    if (const Ref<UIManager> hub = UIManager::Instance())
        hub->ShowViewStore(static_cast<int>(StoreViewType::Gems));
}

void UIGenericInfoBarPartial::showHeroesAfterHire(bool inReserve) const {
    if (const Ref<UIManager> hub = UIManager::Instance())
        hub->ShowViewHeroes(inReserve ? ReserveTab : ActiveTab);
}

/// The last badge of its kind takes the tab's badge with it.
void UIGenericInfoBarPartial::clearBadge(BadgeType type, const std::string& id) const {
    if (const Ref<UIManager> hub = UIManager::Instance())
        if (hub->ClearBadge(type, id) == 1)
            hub->ClearBadges(type);
}

// Shared

void UIGenericInfoBarPartial::pulse(const Ref<Button>& button) const {
    if (button)
        UI::UIAnimator::ClickButton(button->Owner(), UI::UIEase::ButtonClick1, {});
}

void UIGenericInfoBarPartial::bookPurchase(double amount) {
    // Books under the currency of StatPrice as it is at this moment. levelHeroUp does not use
    // this, because it notes its currency before paying.
    if (StatPrice)
        increaseCurrencySpentStat(StatPrice->Code(), amount);
}

void UIGenericInfoBarPartial::countStatistic(AttributeValue tag) const {
    if (GameStats)
        if (Stat* statistic = FindStat(*GameStats, StatCode::Total, tag))
            statistic->Add(1, true);
}

Stat* UIGenericInfoBarPartial::wallet(StatCode code) const {
    // Null stands both for a row without a wallet and for a currency the wallet lacks, and callers
    // treat the two alike.
    return Currencies ? FindStat(*Currencies, code) : nullptr;
}

} // namespace Ravelnor::CurrentGame
