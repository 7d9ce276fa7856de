#pragma once

#include "services/Reply.h"

#include <map>

namespace Ravelnor::Services {

/// What the platform's store says of a product.
struct ProductMetadata {
    std::string LocalizedPriceString;
    std::string IsoCurrencyCode;
};

/// The platform's store, where products are bought with real money.
class Store {
public:
    struct Listing {
        std::string Id;
        double ListPrice = 0;
    };
    struct Order {
        std::string Id;
        std::string Title;
        std::string PriceText;
    };
    using Catalogue = std::map<std::string, ProductMetadata>;

    virtual ~Store() = default;

    static Store& Current();

    virtual void LoadProducts(std::vector<Listing> listings, Reply<Catalogue> reply) = 0;

    /// Asks the player. Answers with the receipt, or with the error Cancelled when they decline.
    virtual void Purchase(Order order, Reply<std::string> reply) = 0;
};

} // namespace Ravelnor::Services
