#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class Label;
}

namespace Ravelnor::CurrentGame {
class UIStoreView;
} // namespace Ravelnor::CurrentGame

namespace Ravelnor {

/// Hands the store the rows that the hub built for it, a row for each boost of the screen's shape and each product on
/// sale, as the hub is to hand them, and opens it over the game. A line above it tells what the player holds and has
/// spent, so that a script can see what was paid and what was given.
class StoreShelf : public Component {
public:
    Ref<CurrentGame::UIStoreView> Store;
    Ref<Label> Wallet;
    /// With a price given, every boost and every product paid in gems costs that much and the player holds as much,
    /// to see the largest amounts fit.
    double Price = 0;

    void Describe(Fields& fields) override;

protected:
    void OnStart() override;

private:
    Routine fill();
    Routine count();
};

} // namespace Ravelnor
