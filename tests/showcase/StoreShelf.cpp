#include "showcase/StoreShelf.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/store/IAPProduct.h"
#include "game/director/GameManager.h"
#include "game/ui/shell/UIManager.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"
#include "game/ui/widgets/store/UIStoreView.h"

namespace Ravelnor {

using namespace CurrentGame;

void StoreShelf::Describe(Fields& fields) {
    fields("store", Store);
}

void StoreShelf::OnStart() {
    StartRoutine(fill());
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
}

} // namespace Ravelnor
