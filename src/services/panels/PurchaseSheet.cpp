/*
 * Shows the order that is open in LocalStore and passes the player's choice back to it. Either
 * choice empties the open order at once, so the sheet hides at its next update without waiting for
 * the buyer's answer.
 */
#include "services/panels/PurchaseSheet.h"

#include "engine/canvas/Label.h"
#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"
#include "services/local/LocalStore.h"

namespace Ravelnor::Services {
namespace {

LocalStore& store() {
    return Runtime::Current().Use<LocalStore>();
}

} // namespace

void PurchaseSheet::Describe(Fields& fields) {
    ServicePanel::Describe(fields);
    fields.Required("title", title).Required("price", price);
}

void PurchaseSheet::OfferActions(Actions& actions) {
    actions("Confirm", *this, &PurchaseSheet::confirm)("Cancel", *this, &PurchaseSheet::cancel);
}

bool PurchaseSheet::isWanted() const {
    return store().OpenOrder().has_value();
}

void PurchaseSheet::refresh() {
    // The order is read without a check, because OnUpdate calls refresh only after isWanted has
    // found one.
    title->SetText(store().OpenOrder()->Title);
    price->SetText(store().OpenOrder()->PriceText);
}

void PurchaseSheet::confirm() {
    store().Confirm();
}

void PurchaseSheet::cancel() {
    store().Cancel();
}

} // namespace Ravelnor::Services
