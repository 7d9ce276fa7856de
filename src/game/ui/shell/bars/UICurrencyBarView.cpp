#include "game/ui/shell/bars/UICurrencyBarView.h"

namespace Ravelnor::CurrentGame {

void UICurrencyBarView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

} // namespace Ravelnor::CurrentGame
