#include "game/ui/shell/dialogs/UIModalGuardianView.h"

namespace Ravelnor::CurrentGame {

void UIModalGuardianView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

void UIModalGuardianView::ShowGuardian(Leveler& /*guardian*/, bool /*newGuardian*/, int /*showHandSpot*/) {}

} // namespace Ravelnor::CurrentGame
