/*
 * On a landscape screen, spreads the battlefield once when built, then refits the camera on each
 * update, so that a change of the screen's size is followed.
 */
#include "game/battle/visuals/FieldFraming.h"

#include "engine/core/Host.h"
#include "engine/graphics/Camera.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/ScreenUtility.h"

namespace Ravelnor::CurrentGame {

void FieldFraming::Describe(Fields& fields) {
    fields.Required("camera", camera).Required("narrowBattlefield", narrowBattlefield);
    fields("landscapeSpread", landscapeSpread)("panelWidth", panelWidth)("fieldWidth", fieldWidth);
    fields.Required("leastHeight", leastHeight).Required("mostHeight", mostHeight)("centerY", centerY);
}

void FieldFraming::OnBuilt() {
    // This early, because the world manager reads the markers' positions as soon as anything asks for it.
    if (ScreenUtility::IsLandscape())
        narrowBattlefield->SetLocalScale({landscapeSpread, 1});
}

void FieldFraming::OnUpdate() {
    if (!ScreenUtility::IsLandscape())
        return;
    const Vec2 screen = Screen::Current().Size();
    // On a 2000 by 1000 screen, with a panel of 0.5 and a field of 12, the height is 12 / (2 -
    // 0.5) = 8. The shift to the left is then 0.25 * 8 = 2, half the panel's width, which centres
    // the fight beside it.
    camera->Height = std::clamp(fieldWidth / (screen.X / screen.Y - panelWidth), leastHeight, mostHeight);
    Owner().SetLocalPosition({-panelWidth / 2 * camera->Height, centerY});
}

} // namespace Ravelnor::CurrentGame
