#pragma once

#include "services/panels/ServicePanel.h"

namespace Ravelnor::Services {

/// The screen of LocalStore: the open order, to confirm or cancel.
class PurchaseSheet : public ServicePanel {
public:
    void Describe(Fields& fields) override;
    void OfferActions(Actions& actions) override;

private:
    bool isWanted() const override;
    void refresh() override;
    void confirm();
    void cancel();

    Ref<Label> title;
    Ref<Label> price;
};

} // namespace Ravelnor::Services
