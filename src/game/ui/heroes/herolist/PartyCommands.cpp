// What the hero list does for the whole party at once: the gem price of taking back the shards spent on its ranks,
// moving it all to the reserve for that price, saving and loading the manual loadout, and spending the shards on ranks.

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/DoubleExtensions.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/HeroScreenParts.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/world/ConstantsManager.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

using namespace HeroScreenParts;

namespace {

/// Ranks bought at a time while the whole party can pay for them, from the largest step down.
constexpr int AutoRankSteps[] = {500, 250, 150, 100, 50, 25, 10, 5};
constexpr int AutoRankMinimumParty = 4;
/// More heroes than this ever active, and moving them all to reserve needs no explanation.
constexpr int ReserveAllTipUpToHeroes = 9;
constexpr const char* ManualLoadout = "manual";

} // namespace

// Sums the reclaim prices of the active heroes into reclaimAllAmount, which RefreshBtnLoadLoadout
// and btnClickMoveAllReserve read without computing it again. Prices of 10, 0 and 25 gems give 35;
// without a party the sum is zero.
void UIHeroView::RefreshReclaimAll() {
    reclaimAllAmount = 0;
    if (HeroesActive)
        for (const Ref<Leveler>& hero : HeroesActive->Levelers())
            reclaimAllAmount += ConstantsManager::GetGemCostToReclaimShards(*hero);
    if (TxtAmountReclaim) {
        TxtAmountReclaim->SetText(DoubleExtensions::ToStringShort(reclaimAllAmount, false));
        adjustPricePosition(*TxtAmountReclaim, IconReclaim ? &IconReclaim->Owner() : nullptr,
                            defaultPositionTxtPriceReclaimAll, defaultPositionIconCurrencyReclaimAll);
    }
    const Stat* gems = currency(StatCode::Gems);
    // The comparison is strict: a price of 35 is shown as available above 35 gems, not at exactly
    // 35. Without a gems stat it is shown as unavailable.
    makePriceAvailable(BtnMoveAllReserve, TxtAmountReclaim, TxtReclaimLabel, IconReclaim,
                       gems && reclaimAllAmount < gems->Value());
}

void UIHeroView::adjustPricePosition(Label& txtPrice, SceneObject* iconCurrency, Vec2 defaultPositionTxtPrice,
                                     Vec2 defaultPositionIconCurrency) {
    PlaceShortPrice(txtPrice, iconCurrency, defaultPositionTxtPrice, defaultPositionIconCurrency);
}

void UIHeroView::makePriceAvailable(const Ref<Button>& button, const Ref<Label>& txtPrice, const Ref<Label>& txtLabel,
                                    const Ref<Image>& iconCurrency, bool available) {
    ShowPriceAvailable(button.Get(), txtPrice.Get(), txtLabel.Get(), iconCurrency.Get(), available);
}

// Relies on the sum left by RefreshReclaimAll, so that one has to run first after a change of
// party or rank.
void UIHeroView::RefreshBtnLoadLoadout() {
    bool anyDead = false;
    if (HeroesActive)
        for (const Ref<Leveler>& hero : HeroesActive->Levelers())
            anyDead = anyDead || !IsAlive(*hero);
    // Loading stays blocked while a reclaim would still cost gems or an active hero is dead. A
    // missing party counts as having no dead.
    SetInteractable(BtnLoadLoadout, !(reclaimAllAmount > 0) && !anyDead);
    SetInteractable(BtnAutoRank, HeroesActive && HeroesActive->Count() >= AutoRankMinimumParty);
}

void UIHeroView::btnClickReclaimAll() {}

void UIHeroView::btnClickMoveAllReserve() {
    Press(BtnMoveAllReserve);
    if (!HeroesActive || !Currencies)
        return;
    // At a price of zero the gems are not looked at, and the move goes ahead even without a gems
    // stat.
    if (reclaimAllAmount > 0) {
        // A refusal of the gems must not hand out the shards for nothing.
        Stat* gems = currency(StatCode::Gems);
        if (!gems || !gems->HasEnough(reclaimAllAmount)) {
            Refresh();
            return;
        }
        gems->Subtract(reclaimAllAmount, false, true);
    }
    // The shards come back while the party still holds its heroes, since the call is given the
    // party that RemoveAll works on next.
    ConstantsManager::ReclaimAllShards(*HeroesActive, *Currencies, true);
    HeroesActive->RemoveAll(false, true, true);
    Refresh();
    if (heroesEverActive() <= ReserveAllTipUpToHeroes)
        GameManager::Instance()->ShowTip(ShowTipType::ReserveAll);
}

void UIHeroView::btnClickSaveLoadout() {
    Press(BtnSaveLoadout);
    GameManager::Instance()->SaveLoadout();
}

void UIHeroView::btnClickLoadLoadout() {
    Press(BtnLoadLoadout);
    // No gems are charged on this path; RefreshBtnLoadLoadout makes the button usable when
    // reclaimAllAmount is not above zero. The loadout is loaded even when there is no party to
    // reclaim from.
    if (HeroesActive && Currencies)
        ConstantsManager::ReclaimAllShards(*HeroesActive, *Currencies, false);
    GameManager::Instance()->LoadLoadout(ManualLoadout);
    Refresh();
}

void UIHeroView::btnClickAutoRank() {
    Press(BtnAutoRank);
    if (!HeroesActive || HeroesActive->Count() == 0 || !Currencies)
        return;
    Party& party = *HeroesActive;
    Stat* shards = currency(StatCode::ExtraCurrency1);

    // Sorted in a copy, so the party keeps its own order. The lowest rank comes first, and among
    // equal ranks the earlier party member does; that hero's rank leveler sets the price for the
    // steps below.
    std::vector<Ref<Leveler>> byRank = party.Levelers();
    std::stable_sort(byRank.begin(), byRank.end(), [](const Ref<Leveler>& a, const Ref<Leveler>& b) {
        return PrestigeLevel(*a, RankLeveler) < PrestigeLevel(*b, RankLeveler);
    });
    Leveler* picked = Prestige(*byRank.front(), RankLeveler);

    // Every step is tried, whatever the earlier ones bought.
    bool ranked = false;
    if (picked && shards)
        for (const int step : AutoRankSteps) {
            // Price and shards are read anew for each step, because an earlier purchase may have
            // changed both. The lowest-ranked hero's price stands for the whole party: a step
            // costing 40 with five heroes needs 200 shards, and at 199 it is skipped for the next
            // smaller one.
            const double price = picked->CostForMultipleLevelsGlobal(step, 0).ValueComputedGlobal();
            if (price * party.Count() <= shards->Value()) {
                const bool bought = ConstantsManager::AutoRank(party, *Currencies, step, false);
                ranked = ranked || bought;
            }
        }
    // A last round of single ranks runs without the price estimate, for shards that do not cover a
    // step of five for everyone.
    const bool boughtSingles = ConstantsManager::AutoRank(party, *Currencies, 1, false);
    ranked = ranked || boughtSingles;

    if (ranked) {
        const std::vector<Ref<Leveler>> heroes = party.Levelers();
        for (const Ref<Leveler>& hero : heroes)
            hero->RecalculateAllStatsAndCostsForCurrentLevel(true, false);
        // Shards in hand and shards spent are added up after the buying: 30 left, with 20 and 50
        // spent, make 100. Each hero's gem price is then set from its own share, 20 or 50, against
        // that total.
        const double total = (shards ? shards->Value() : 0) + ConstantsManager::GetTotalShardsSpentOnRank(heroes);
        const Stat* highest =
            GameStats ? FindStat(*GameStats, StatCode::Highest, AttributeValue::ObjectType_Stage) : nullptr;
        for (const Ref<Leveler>& hero : heroes)
            ConstantsManager::SetGemCostToReclaimShards(*hero, ConstantsManager::GetTotalShardsSpentOnRank(*hero),
                                                        total, highest ? highest->Value() : 0);
    }
    Refresh();
}

} // namespace Ravelnor::CurrentGame
