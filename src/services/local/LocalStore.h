#pragma once

#include "engine/core/System.h"
#include "services/Store.h"

#include <optional>

namespace Ravelnor::Services {

/// A store that charges nothing. It quotes list prices in dollars, and holds each order until the player confirms or
/// cancels it on the PurchaseSheet.
class LocalStore : public System, public Store {
public:
    void LoadProducts(std::vector<Listing> listings, Reply<Catalogue> reply) override;
    void Purchase(Order order, Reply<std::string> reply) override;

    /// The order that waits for the player, if any.
    const std::optional<Order>& OpenOrder() const { return openOrder; }
    void Confirm();
    void Cancel();

private:
    std::optional<Order> openOrder;
    Reply<std::string> buyer;
};

} // namespace Ravelnor::Services
