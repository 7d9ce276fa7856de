#include "game/ui/shell/dialogs/UIModalPostResetView.h"

namespace Ravelnor::CurrentGame {

void UIModalPostResetView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

} // namespace Ravelnor::CurrentGame
