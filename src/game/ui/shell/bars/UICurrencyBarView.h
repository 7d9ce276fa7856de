#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "framework/ui/UIView.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class UICurrencyPartial;

/// The strip of the six spendable currencies, each an icon with its amount. Its counters are also where the loot of
/// the battlefield lands.
class UICurrencyBarView : public UI::UIView {
public:
    /// The counters' currencies, in their authored order; the loot finds its counter by this order.
    static constexpr StatCode CounterCodes[] = {StatCode::Gold,           StatCode::ExtraCurrency2,
                                                StatCode::ExtraCurrency3, StatCode::ExtraCurrency4,
                                                StatCode::ExtraCurrency1, StatCode::Gems};

    /// Gold, dungeon coins, raid coins, portal coins, shards, gems.
    std::vector<Ref<UICurrencyPartial>> CurrencyPartials;
    /// The director's, given by the hub before Initialize. The bar never owns them.
    const std::vector<Ref<Stat>>* Currencies = nullptr;

    void Describe(Fields& fields) override;

    /// Binds each counter to its currency before the parts are initialised, as a counter subscribes to its stat then.
    void Initialize() override;
};

} // namespace Ravelnor::CurrentGame
