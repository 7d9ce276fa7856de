#include "showcase/StoreShelf.h"

#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/NumberText.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"

namespace Ravelnor {

using namespace CurrentGame;

void StoreShelf::Describe(Fields& fields) {
    fields("store", Store)("wallet", Wallet);
}

void StoreShelf::OnStart() {
    StartRoutine(fill());
    StartRoutine(count());
}

Routine StoreShelf::count() {
    constexpr float Seconds = 0.2f;
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    const auto amount = [&](StatCode code) { return GroupedText(game.Balance(code).Value()); };
    const auto chests = [&](std::string_view id) {
        const Leveler* chest = FindById(game.Chests, id);
        return chest ? std::to_string(chest->CurrentLevel) : "-";
    };
    while (true) {
        if (Wallet)
            Wallet->SetText("Gold " + amount(StatCode::Gold) + "  Gems " + amount(StatCode::Gems) + "  Coins " +
                            amount(StatCode::ExtraCurrency4) + "/" +
                            GroupedText(game.Balance(StatCode::ExtraCurrency4).MaxValue()) + "\nChests " +
                            chests("chest_10") + " " + chests("chest_11") + " " + chests("chest_12") + "  Spent " +
                            GroupedText(game.Total(AttributeValue::Faction_4).Value()) + " gems, " +
                            GroupedText(game.Total(AttributeValue::Faction_1).Value()) + " gold");
        co_await WaitRealTime(Seconds);
    }
}

Routine StoreShelf::fill() {
    // The hub builds its rows in the first frames.
    UIManager& hub = *UIManager::Instance();
    while (!hub.IsInitialized())
        co_await WaitForNextFrame();

    // Each is named after what it shows, so that a script can press its buttons.
    for (const Ref<UIGenericInfoBarPartial>& row : hub.InfoBarsStore())
        row->Owner().Name = row->IapProduct ? row->IapProduct->Id : row->Leveler->Id;
    Store->InfoBars = hub.InfoBarsStore();
    Store->Currencies = &GameManager::Instance()->Currencies;
    Store->Initialize();
    Store->Show();
    // As the hub's store is refreshed by the director once goods are granted.
    IAPManager::Instance()->OnPurchaseSuccess.Add(*this, [this](IAPProduct&) { Store->RefreshIfVisible(); });
}

} // namespace Ravelnor
