/*
 * Links the product list to the platform's store: one request brings back prices to write into the
 * products, another sells a product and raises an event once it is paid for. Both answers come
 * through callbacks, not return values. A count of open purchases goes up before each request and
 * down in whichever callback answers.
 */
#include "framework/gamesystems/store/IAPManager.h"

#include "engine/core/Strings.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/PlatformUtility.h"

namespace Ravelnor::GameSystems {
namespace {

using Services::Store;

void logStoreError(const Services::ServiceError& error) {
    Log::LogMessage("IAPManager: " + error.Report());
}

} // namespace

void IAPManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields("products", Products);
}

void IAPManager::LoadProductsFromThirdPartyStore() {
    std::vector<Store::Listing> listings;
    // Off mobile no product passes, and the request goes out with an empty list.
    for (const Ref<IAPProduct>& product : Products)
        if (product->CostsRealMoney() && product->ForMobile && Utilities::PlatformUtility::IsMobile())
            listings.push_back({product->Id, product->Cost->Value()});
    const auto onResult = [this](const Store::Catalogue& catalogue) { onCatalogue(catalogue); };
    Store::Current().LoadProducts(std::move(listings), {*this, onResult, logStoreError});
}

void IAPManager::onCatalogue(const Store::Catalogue& catalogue) {
    for (const Ref<IAPProduct>& product : Products) {
        // A product the catalogue lacks keeps the price text it had.
        if (const auto listed = catalogue.find(product->Id); listed != catalogue.end()) {
            product->ProductMetaData = listed->second;
            product->LocalizedPriceString = listed->second.LocalizedPriceString;
        }
    }
    OnLoadProductsFromThirdPartyStoreSuccess.Raise(*this);
}

void IAPManager::Purchase(IAPProduct& product) {
    if (!product.CostsRealMoney())
        throw std::invalid_argument("IAPManager: " + product.Id + " is not sold for real money");
    const auto onPaid = [this, bought = Ref(product)](const std::string& receipt) {
        // The count drops before the event, so a handler no longer sees this purchase as under
        // way.
        --purchasesOpen;
        if (!bought) // the store answers later, when the product may be gone
            return Log::LogWarning("IAPManager: a product was paid for after it was removed");
        bought->Receipt = receipt;
        OnPurchaseSuccess.Raise(*bought);
    };
    const auto onRefused = [this](const Services::ServiceError& error) {
        --purchasesOpen;
        logStoreError(error);
    };
    // Counted before the request, so an answer given within the call would not take the count
    // below zero.
    ++purchasesOpen;
    // A price may span two lines, and the store gets it on one.
    Store::Current().Purchase({product.Id, product.ProductName, ReplaceAll(product.PriceText(), "\n", " ")},
                              {*this, onPaid, onRefused});
}

} // namespace Ravelnor::GameSystems
