#pragma once

#include "framework/gamesystems/store/IAPProduct.h"
#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::GameSystems {

/// The game's side of the platform's store: it fetches the prices, sells the products that cost real money, and tells
/// everyone of a purchase.
class IAPManager : public Utilities::MonoSingleton<IAPManager> {
public:
    std::vector<Ref<IAPProduct>> Products;

    /// A product is paid for and its goods are due. Whoever takes a currency of the game for one raises this too.
    Event<IAPProduct&> OnPurchaseSuccess;

    Event<IAPManager&> OnLoadProductsFromThirdPartyStoreSuccess;

    void Describe(Fields& fields) override;

    void LoadProductsFromThirdPartyStore();

    /// Offers the player a product for real money. Nothing is raised unless the store reports success.
    void Purchase(IAPProduct& product);
    /// The store has been asked for a purchase and has not answered yet.
    bool PurchaseUnderWay() const { return purchasesOpen > 0; }

private:
    void onCatalogue(const Services::Store::Catalogue& catalogue);

    int purchasesOpen = 0;
};

} // namespace Ravelnor::GameSystems
