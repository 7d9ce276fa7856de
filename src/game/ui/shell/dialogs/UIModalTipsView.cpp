#include "game/ui/shell/dialogs/UIModalTipsView.h"

namespace Ravelnor::CurrentGame {

void UIModalTipsView::Describe(Fields& fields) {
    UIView::Describe(fields);
}

void UIModalTipsView::ShowTip(ShowTipType /*type*/) {}
void UIModalTipsView::ShowEnemyTip(TemplateBoss& /*templateBoss*/) {}

} // namespace Ravelnor::CurrentGame
