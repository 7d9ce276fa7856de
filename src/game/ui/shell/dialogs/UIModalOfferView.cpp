#include "game/ui/shell/dialogs/UIModalOfferView.h"

namespace Ravelnor::CurrentGame {

void UIModalOfferView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

} // namespace Ravelnor::CurrentGame
