/*
 * Fills a store view with the rows that the hub built and keeps a text line of balances current.
 * OnStart launches two routines that run side by side. One waits for the hub, names its rows,
 * applies the trial price if there is one, then opens the store and keeps it refreshed. The other
 * rewrites the wallet line in a loop that has no end of its own.
 */
#include "showcase/StoreShelf.h"

#include "showcase/Figure.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"

namespace Ravelnor {

using namespace CurrentGame;

void StoreShelf::Describe(Fields& fields) {
    fields("store", Store)("wallet", Wallet)("price", Price);
}

void StoreShelf::OnStart() {
    StartRoutine(fill());
    StartRoutine(count());
}

Routine StoreShelf::count() {
    constexpr float Seconds = 0.2f;
    // A frame passes before the game manager is fetched and dereferenced. What is set up here
    // lives in the routine's own frame, so the lambdas may hold references to it across every
    // wait.
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    const auto amount = [&](StatCode code) { return Figure(game.Balance(code).Value()); };
    const auto chests = [&](std::string_view id) {
        const Leveler* chest = FindById(game.Chests, id);
        // A chest that is not found shows as "-", which keeps it apart from one at level 0.
        return chest ? std::to_string(chest->CurrentLevel) : "-";
    };
    while (true) {
        if (Wallet)
            Wallet->SetText("Gold " + amount(StatCode::Gold) + "  Gems " + amount(StatCode::Gems) + "  Coins " +
                            amount(StatCode::ExtraCurrency4) + "/" +
                            Figure(game.Balance(StatCode::ExtraCurrency4).MaxValue()) + "\nChests " +
                            chests("chest_10") + " " + chests("chest_11") + " " + chests("chest_12") + "  Spent " +
                            Figure(game.Total(AttributeValue::Faction_4).Value()) + " gems, " +
                            Figure(game.Total(AttributeValue::Faction_1).Value()) + " gold");
        // Refreshes about five times a second, in real time rather than the game's.
        co_await WaitRealTime(Seconds);
    }
}

Routine StoreShelf::fill() {
    // The hub builds its rows in the first frames.
    UIManager& hub = *UIManager::Instance();
    // Nothing below may run earlier, since the rows are both renamed and handed on.
    while (!hub.IsInitialized())
        co_await WaitForNextFrame();

    // Each is named after what it shows, so that a script can press its buttons.
    for (const Ref<UIGenericInfoBarPartial>& row : hub.InfoBarsStore())
        row->Owner().Name = row->IapProduct ? row->IapProduct->Id : row->Leveler->Id;
    GameManager& game = *GameManager::Instance();
    if (Price > 0) {
        for (const Ref<Leveler>& boost : game.Boosts)
            if (boost->Cost().Code() == StatCode::Gems) {
                // The price goes in as the base value, so the cost has to be recalculated before
                // it shows. Boosts that cost another currency keep their price.
                boost->Cost().BaseValue = Price;
                boost->RecalculateAllStatsAndCostsForCurrentLevel(false, false);
            }
        for (const Ref<IAPProduct>& product : game.IapProducts)
            if (product->Cost->Code() == StatCode::Gems)
                product->Cost->SetValue(Price, false, true);
        // Every currency gets the amount, not just gems.
        for (const Ref<Stat>& currency : game.Currencies)
            currency->SetValue(Price, true, true);
        // The first active hero goes to its highest level; front() needs the list to hold at least
        // one.
        game.HeroesActive->Levelers().front()->SetLevel(game.HeroesActive->Levelers().front()->MaxLevels, true, true);
    }
    // The view gets its rows and currencies before Initialize, and is shown last.
    Store->InfoBars = hub.InfoBarsStore();
    Store->Currencies = &GameManager::Instance()->Currencies;
    Store->Initialize();
    Store->Show();
    // As the hub's store is refreshed by the director once goods are granted, and by the hub once the platform's
    // store has told the prices.
    IAPManager& products = *IAPManager::Instance();
    products.OnPurchaseSuccess.Add(*this, [this](IAPProduct&) { Store->RefreshIfVisible(); });
    products.OnLoadProductsFromThirdPartyStoreSuccess.Add(*this, [this](IAPManager&) { Store->RefreshIfVisible(); });
}

} // namespace Ravelnor
