/*
 * Pairs each counter of the bar with the stat that carries its code, and only then lets the base
 * view initialise.
 */
#include "game/ui/shell/bars/UICurrencyBarView.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/stats/Stat.h"
#include "game/ui/shell/bars/UICurrencyPartial.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {

void UICurrencyBarView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("currencyPartials", CurrencyPartials);
}

void UICurrencyBarView::Initialize() {
    if (IsInitialized())
        return;
    // The shorter list sets the end: a bar with four partials binds Gold and ExtraCurrency2 to
    // ExtraCurrency4 and leaves the last two codes unread.
    for (std::size_t i = 0; i < std::size(CounterCodes) && i < CurrencyPartials.size(); ++i) {
        const StatCode code = CounterCodes[i];
        const auto found = std::find_if(Currencies->begin(), Currencies->end(),
                                        [code](const Ref<Stat>& stat) { return stat && stat->Code() == code; });
        if (found == Currencies->end())
            throw std::invalid_argument("the currencies hold none of the code " +
                                        std::to_string(static_cast<int>(code)));
        CurrencyPartials[i]->Stat = *found;
    }
    UIView::Initialize();
}

} // namespace Ravelnor::CurrentGame
