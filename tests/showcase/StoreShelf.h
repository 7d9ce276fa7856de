#pragma once

#include "engine/Engine.h"

namespace Ravelnor::CurrentGame {
class UIGenericInfoBarPartial;
class UIStoreView;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor {

/// Hands the store the rows that the hub built for it, a row for each boost of the screen's shape and each product on
/// sale, as the hub is to hand them, and opens it over the game.
class StoreShelf : public Component {
public:
    Ref<CurrentGame::UIStoreView> Store;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine fill();
};

} // namespace Ravelnor
