#include "game/ui/shell/bars/UIStageView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::CurrentGame {

void UIStageView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("btnSettings", BtnSettings)("btnLeaderboard", BtnLeaderboard)("btnChests", BtnChests);
    fields("badgeChests", BadgeChests);
}

void UIStageView::ShowRetreat(bool /*show*/) {}

} // namespace Ravelnor::CurrentGame
