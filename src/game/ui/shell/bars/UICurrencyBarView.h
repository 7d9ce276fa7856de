#pragma once

#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// The strip of the six spendable currencies, each an icon with its amount.
class UICurrencyBarView : public UI::UIView {
public:
    /// The director's, given by the hub before Initialize. The bar never owns them.
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
