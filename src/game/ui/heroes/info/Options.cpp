/*
 * Draws the row of hero actions and carries out its taps. setOptionsView decides whether the row
 * shows at all, then draws each button's price and whether it can be used; the click handlers
 * change the hero, the party or the currencies and then redraw or close the view. The price shown
 * and the price charged both come from reclaimPrice. Giving shards back takes two steps in a fixed
 * order, payReclaimPrice and then reclaimAllShards, for the reclaim button and for the move to
 * reserve alike. Buying a rank or reclaiming also raises needsRefreshHeroViewReclaimAll.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/ui/UIAnimator.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/NumberText.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UIHeroInfoView.h"
#include "game/ui/widgets/WidgetParts.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

// The options row: ranking the hero up, the price of its next star, reclaiming the shards spent on its rank, and
// moving it between the party and the reserve.

namespace Ravelnor::CurrentGame {
namespace {

namespace Numbers = Utilities::DoubleExtensions;
using WidgetParts::SetShown;

using namespace HeroScreenParts;

constexpr int PartySize = 5;
/// "Make Active" has no price under it, so it moves down to the middle of its button.
constexpr float CaptionDropWithoutPrice = 8;
constexpr const char* ReserveLabel = "Reclaim & Reserve";
constexpr const char* MakeActiveLabel = "Make Active";

/// The gems a reclaim of this hero costs now: nothing for a hero without rank, whatever price it still holds.
double reclaimPrice(GameSystems::Leveler& hero) {
    const GameSystems::Leveler* rank = Prestige(hero, RankLeveler);
    if (!rank || rank->CurrentLevel < 1 || !hero.CostInfo.PremiumCost)
        return 0;
    return ConstantsManager::GetGemCostToReclaimShards(hero);
}

// The handlers call this before they test anything, so a tap that changes nothing still counts as
// an action.
void beginAction() {
    GameManager::Instance()->HideHandIcon();
    GameManager::Instance()->PlayerTookAction();
}

} // namespace

void UIHeroInfoView::setOptionsView() {
    if (!OptionsContainer || !leveler || !Currencies)
        return;
    GameSystems::Leveler& hero = *leveler;
    GameSystems::Leveler* rank = Prestige(hero, RankLeveler);
    Stat* gems = FindStat(*Currencies, StatCode::Gems);
    // Lacking any one of these hides the row, which lets the drawing methods below take rank and
    // gems by reference.
    if (!hero.IsActive || WorldManager::Instance()->GetAreaType() != AreaType::Stage || !rank || !gems) {
        OptionsContainer->Owner().SetActive(false);
        return;
    }
    OptionsContainer->Owner().SetActive(true);
    SetBuyCountText();
    setIcons();
    // Computed once and handed on, so the reclaim and reserve buttons show the same price.
    const double price = drawReclaimPrice(hero, *rank, *gems);
    drawRankButton(*rank);
    if (TxtRankAmount)
        TxtRankAmount->SetText(
            Numbers::ToStringShort(rank->CostForMultipleLevelsGlobal(BuyCount, 0).ValueComputedGlobal()));
    if (GameSystems::Leveler* stars = Prestige(hero, StarLeveler); stars && TxtStarAmount)
        TxtStarAmount->SetText(Numbers::ToStringShort(stars->CostForMultipleLevelsGlobal(1, 0).ValueComputedGlobal()));
    // Comes after drawRankButton because it may overrule it: for a hero outside the party it makes
    // the rank button unavailable again.
    drawReserveButton(hero, price, *gems);
}

// Dereferences Currencies unchecked, which setOptionsView has tested before the call.
void UIHeroInfoView::setIcons() {
    const Stat* shards = FindStat(*Currencies, StatCode::ExtraCurrency1);
    const Stat* dungeonCoins = FindStat(*Currencies, StatCode::ExtraCurrency2);
    const Stat* gems = FindStat(*Currencies, StatCode::Gems);
    SetCurrencyIcon(IconCurrencyRank, shards);
    SetCurrencyIcon(IconCurrencyStars, dungeonCoins);
    SetCurrencyIcon(IconCurrencyReclaim, gems);
    SetCurrencyIcon(IconCurrencyReserve, gems);
}

double UIHeroInfoView::drawReclaimPrice(GameSystems::Leveler& hero, GameSystems::Leveler& rank, const Stat& gems) {
    const double price = reclaimPrice(hero);
    if (rank.CurrentLevel < 1) {
        if (TxtReclaimAmount)
            TxtReclaimAmount->SetText("0");
        makePriceAvailable(BtnReclaimAll.Get(), TxtReclaimAmount.Get(), TxtReclaimLabel.Get(),
                           IconCurrencyReclaim.Get(), false);
    } else {
        if (TxtReclaimAmount)
            TxtReclaimAmount->SetText(Utilities::NumberText(price));
        // Strictly more gems than the price are asked for: a price of 20 with exactly 20 gems is
        // drawn as unavailable. Rank zero is handled apart, since its price of 0 would otherwise
        // look payable with nothing to reclaim.
        makePriceAvailable(BtnReclaimAll.Get(), TxtReclaimAmount.Get(), TxtReclaimLabel.Get(),
                           IconCurrencyReclaim.Get(), gems.Value() > price);
    }
    if (TxtReclaimAmount && IconCurrencyReclaim)
        adjustPricePosition(*TxtReclaimAmount, *IconCurrencyReclaim, defaultPositionTxtPriceReclaimAll,
                            defaultPositionIconCurrencyReclaimAll);
    return price;
}

void UIHeroInfoView::drawRankButton(GameSystems::Leveler& rank) {
    if (rank.CurrentLevel < rank.MaxLevels) {
        SetBuyCountText();
        // Shown again because a hero at full rank hides both below.
        SetShown(IconCurrencyRank, true);
        SetShown(TxtRankAmount, true);
        makePriceAvailable(BtnAddRank.Get(), TxtRankAmount.Get(), TxtRankLabel.Get(), IconCurrencyRank.Get(),
                           rank.CanLevelUp(*Currencies, BuyCount));
        return;
    }
    if (BtnAddRank && BtnAddRank->Interactable())
        BtnAddRank->SetInteractable(false);
    if (TxtRankLabel) {
        TxtRankLabel->SetText(MaxedLabel);
        TxtRankLabel->Tint.A = DimmedAlpha;
    }
    SetShown(IconCurrencyRank, false);
    SetShown(TxtRankAmount, false);
}

void UIHeroInfoView::drawReserveButton(GameSystems::Leveler& hero, double price, const Stat& gems) {
    if (!HeroesActive)
        return;
    Party& party = *HeroesActive;
    const bool alive = IsAlive(hero);
    if (party.IsInParty(hero)) {
        if (TxtReserveAmount)
            TxtReserveAmount->SetText(Utilities::NumberText(price));
        // Going to reserve includes paying for the reclaim, so the gems count here besides the
        // party lock and the hero being alive.
        makePriceAvailable(BtnReserve.Get(), TxtReserveAmount.Get(), TxtReserveText.Get(), IconCurrencyReserve.Get(),
                           !party.PartyLocked && alive && gems.Value() > price);
        if (TxtReserveAmount && IconCurrencyReserve)
            adjustPricePosition(*TxtReserveAmount, *IconCurrencyReserve, defaultPositionTxtPriceReclaimAll,
                                defaultPositionIconCurrencyReclaimAll);
        if (TxtReserveText) {
            TxtReserveText->SetText(ReserveLabel);
            TxtReserveText->Owner().SetLocalPosition(defaultPositionTxtReserveText);
        }
        SetShown(TxtReserveAmount, true);
        SetShown(IconCurrencyReserve, true);
        return;
    }
    // The way back into the party has no price, but needs room: four members leave a place, five
    // do not.
    makePriceAvailable(BtnReserve.Get(), TxtReserveAmount.Get(), TxtReserveText.Get(), IconCurrencyReserve.Get(),
                       alive && party.Count() < PartySize);
    if (TxtReserveText) {
        TxtReserveText->SetText(MakeActiveLabel);
        // Measured from the stored default and not from the current position, so repeated drawing
        // does not push the caption lower each time.
        TxtReserveText->Owner().SetLocalPosition(defaultPositionTxtReserveText - Vec2{0, CaptionDropWithoutPrice});
    }
    // A hero in reserve is ranked up only once it is back in the party.
    makePriceAvailable(BtnAddRank.Get(), TxtRankAmount.Get(), TxtRankLabel.Get(), IconCurrencyRank.Get(), false);
    SetShown(TxtReserveAmount, false);
    SetShown(IconCurrencyReserve, false);
}

// The actions

void UIHeroInfoView::ClickBtnAddRank() {
    beginAction();
    if (!leveler || !Currencies)
        return;
    GameSystems::Leveler& hero = *leveler;
    GameSystems::Leveler* rank = Prestige(hero, RankLeveler);
    if (!rank)
        return;
    buyPrestigeLevel(*rank, BuyCount);

    const Stat* shards = FindStat(*Currencies, StatCode::ExtraCurrency1);
    const Stat* highest =
        GameStats ? FindStat(*GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage) : nullptr;
    // Set after the purchase, because ranks and shards in hand may have changed. With 40 shards in
    // hand and 60 spent by the party the total is 100, and a hero with 25 of them spent gets its
    // price from 25 against 100. A missing stat counts as zero.
    if (hero.CostInfo.PremiumCost) {
        const double spentByParty =
            HeroesActive ? ConstantsManager::GetTotalShardsSpentOnRank(HeroesActive->Levelers()) : 0;
        ConstantsManager::SetGemCostToReclaimShards(hero, ConstantsManager::GetTotalShardsSpentOnRank(hero),
                                                    (shards ? shards->Value() : 0) + spentByParty,
                                                    highest ? highest->Value() : 0);
    }
    // The price for the whole party includes this hero's, so the sum in the hero list may be out
    // of date now.
    needsRefreshHeroViewReclaimAll = true;
    // The buy drew the row before the reclaim price rose; the row shows what a reclaim will charge.
    if (IsVisible())
        setOptionsView();
}

// Ranks and stars are both bought through here. A refused purchase returns false without the sound
// or the redraw.
bool UIHeroInfoView::buyPrestigeLevel(GameSystems::Leveler& prestigeLeveler, int buyCount) {
    if (!Currencies || !ConstantsManager::BuyPrestigeLevel(prestigeLeveler, buyCount, *Currencies, true))
        return false;
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.RankUp);
    Refresh();
    return true;
}

void UIHeroInfoView::ClickBtnReserve() {
    beginAction();
    if (!leveler || !HeroesActive || HeroesActive->PartyLocked)
        return;
    Pulse(BtnReserve);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    GameSystems::Leveler& hero = *leveler;
    Party& party = *HeroesActive;
    if (!party.IsInParty(hero)) {
        party.Add(hero, ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(hero, party), true, true);
    } else if (IsAlive(hero)) {
        // Payment comes first: a refusal leaves the hero in the party with its rank, and the
        // overlay stays open.
        if (!payReclaimPrice(hero)) {
            Refresh();
            return;
        }
        // The shards return and the rank is cleared before the hero leaves the party, so it goes
        // to reserve unranked.
        reclaimAllShards(hero);
        party.Remove(hero, false, true);
    }
    Hide(0);
    GameManager::Instance()->ShowTip(ShowTipType::ReserveSingleHero);
}

void UIHeroInfoView::ClickBtnReclaimAll() {
    beginAction();
    Pulse(BtnReclaimAll);
    AudioManager::Instance()->PlayClip(ConstantsManager::Instance()->Audio.ButtonClick);
    if (!leveler)
        return;
    GameSystems::Leveler& hero = *leveler;
    if (payReclaimPrice(hero)) {
        reclaimAllShards(hero);
        needsRefreshHeroViewReclaimAll = true;
        Refresh();
        GameManager::Instance()->ShowTip(ShowTipType::ReclaimShards);
        return;
    }
    Refresh();
}

// Works out the price at the tap instead of using the drawn one. True means the reclaim may go
// ahead: either the gems were taken or there was nothing to pay, as for a hero without rank or
// without a premium cost.
bool UIHeroInfoView::payReclaimPrice(GameSystems::Leveler& hero) {
    const double price = reclaimPrice(hero);
    if (price <= 0)
        return true;
    Stat* gems = Currencies ? FindStat(*Currencies, StatCode::Gems) : nullptr;
    // A refund that the gems cannot pay for is no refund at all.
    if (!gems || !gems->HasEnough(price))
        return false;
    gems->Subtract(price, false, true);
    return true;
}

// Takes the payment as settled; both callers go through payReclaimPrice first.
void UIHeroInfoView::reclaimAllShards(GameSystems::Leveler& hero) {
    GameSystems::Leveler* rank = Prestige(hero, RankLeveler);
    if (!rank || !Currencies)
        return;
    // The spent shards are totalled before SetLevel clears the rank they were spent on. With 10 in
    // hand and 90 spent, the stat is set to 100.
    if (Stat* shards = FindStat(*Currencies, StatCode::ExtraCurrency1))
        shards->SetValue(shards->Value() + ConstantsManager::GetTotalShardsSpentOnRank(hero), true, false);
    rank->SetLevel(0, true, true);
    rank->SetActive(false);
    // The stored price goes to zero along with the rank it was set for.
    if (hero.CostInfo.PremiumCost)
        hero.CostInfo.PremiumCost->SetValue(0, true, false);
}

// Without a button this gives a default vector, which a caller cannot tell from a button at that
// same position.
Vec2 UIHeroInfoView::GetRankButtonLocation() const {
    return BtnAddRank ? BtnAddRank->Owner().Position() : Vec2{};
}

} // namespace Ravelnor::CurrentGame
