#include "game/ui/shell/dialogs/UIModalOfflineView.h"

namespace Ravelnor::CurrentGame {

void UIModalOfflineView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

void UIModalOfflineView::ShowGains(const OfflineGains& /*gains*/) {}

} // namespace Ravelnor::CurrentGame
