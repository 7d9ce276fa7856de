#include "showcase/StoreShelf.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/ScreenUtility.h"
#include "game/director/GameManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"

namespace Ravelnor {

using namespace CurrentGame;

void StoreShelf::Describe(Fields& fields) {
    fields("store", Store)("row", Row);
}

void StoreShelf::OnStart() {
    StartRoutine(fill());
}

Routine StoreShelf::fill() {
    // The director gathers its lists in its first frames.
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    MonoFactoryManager& factory = *MonoFactoryManager::Instance();
    const std::string otherShape = ScreenUtility::IsLandscape() ? "mobile" : "desktop";

    std::vector<Ref<UIGenericInfoBarPartial>> rows;
    // Each is named after what it shows, so that a script can press its buttons.
    const auto copy = [&](const std::string& id) -> UIGenericInfoBarPartial& {
        auto& row = factory.Clone(*Row, &Owner(), true, false, "");
        row.Owner().Name = id;
        row.Currencies = &game.Currencies;
        row.GameStats = &game.GameStats;
        rows.push_back(row);
        return row;
    };
    for (const Ref<Leveler>& boost : game.Boosts) {
        if (ToLower(boost->Owner().Name).find(otherShape) != std::string::npos)
            continue;
        UIGenericInfoBarPartial& row = copy(boost->Id);
        row.Leveler = boost;
        row.Unlockable = boost->GetUnlockableForDisplay();
    }
    for (const Ref<IAPProduct>& product : game.IapProducts) {
        if (!product->Owner().IsActiveSelf())
            continue;
        UIGenericInfoBarPartial& row = copy(product->Id);
        row.IapProduct = product;
        row.HeroesActive = game.HeroesActive;
    }

    Store->InfoBars = std::move(rows);
    Store->Currencies = &game.Currencies;
    Store->Initialize();
    Store->Show();
}

} // namespace Ravelnor
