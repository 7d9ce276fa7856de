/*
 * Quotes prices and takes one order at a time, with its answers delivered through Network.
 * Purchase only opens the order; the reply waits in buyer until Confirm or Cancel posts the
 * answer.
 */
#include "services/local/LocalStore.h"

#include "engine/core/Format.h"
#include "services/local/CloudDocument.h"
#include "services/local/Network.h"

namespace Ravelnor::Services {

void LocalStore::LoadProducts(std::vector<Listing> listings, Reply<Catalogue> reply) {
    Network::Current().Send(Request::LoadProducts, reply, [listings, reply] {
        Catalogue catalogue;
        for (const Listing& listing : listings)
            catalogue[listing.Id] = {Format("${:.2f}", listing.ListPrice), "USD"};
        return [reply, catalogue] { reply.Succeed(catalogue); };
    });
}

void LocalStore::Purchase(Order order, Reply<std::string> reply) {
    Network::Current().Send(Request::Purchase, reply, [this, order, reply] {
        // Network turns the refusal into an error for the second buyer, and the first order stays
        // open.
        if (openOrder)
            throw Refusal(ServiceError::InvalidRequest, "Another purchase is open.");
        openOrder = order;
        buyer = reply;
        // Post ignores an empty answer, so the buyer hears nothing yet.
        return nullptr;
    });
}

void LocalStore::Confirm() {
    // The exchange closes the order at once, so a second press finds none and a purchase is not
    // answered twice.
    if (std::exchange(openOrder, std::nullopt))
        Network::Current().Post([reply = buyer, receipt = "free-" + NewToken()] { reply.Succeed(receipt); });
}

void LocalStore::Cancel() {
    if (std::exchange(openOrder, std::nullopt))
        Network::Current().Post([reply = buyer] { reply.Fail({ServiceError::Cancelled, "The player cancelled."}); });
}

} // namespace Ravelnor::Services
