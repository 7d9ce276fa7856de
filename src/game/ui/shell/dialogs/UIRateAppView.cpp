#include "game/ui/shell/dialogs/UIRateAppView.h"

namespace Ravelnor::CurrentGame {

void UIRateAppView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

} // namespace Ravelnor::CurrentGame
