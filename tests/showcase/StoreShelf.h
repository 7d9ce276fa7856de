#pragma once

#include "engine/Engine.h"

namespace Ravelnor::CurrentGame {
class UIGenericInfoBarPartial;
class UIStoreView;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor {

/// Hands the store a row for each boost of the screen's shape and each product on sale, copied from the row template
/// as the hub copies them, and opens it.
class StoreShelf : public Component {
public:
    Ref<CurrentGame::UIStoreView> Store;
    Ref<CurrentGame::UIGenericInfoBarPartial> Row;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine fill();
};

} // namespace Ravelnor
