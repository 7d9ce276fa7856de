/*
 * Closes the rating dialog from any of its five buttons or a pointer press, with each of these
 * ways going through the Hide override.
 */
#include "game/ui/shell/dialogs/UIRateAppView.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Label.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/RatingManager.h"

namespace Ravelnor::CurrentGame {

void UIRateAppView::Describe(Fields& fields) {
    UIView::Describe(fields);
    fields("txtHeader", txtHeader).Required("btnClose", btnClose).Required("btn5Stars", btn5Stars);
    fields.Required("btn4Stars", btn4Stars).Required("btnNoThanks", btnNoThanks).Required("btnOkay", btnOkay);
}

// The buttons are dereferenced here, so their fields must be bound first.
void UIRateAppView::Initialize() {
    // Each button's own action is authored; whichever is pressed, the dialog closes after it.
    for (const Ref<Button>& button : {btnClose, btn5Stars, btn4Stars, btnNoThanks, btnOkay})
        button->OnClick.Add(*this, [this] { Hide(0); });
    UIView::Initialize();
}

// Asks for a later reminder on every call, whichever button led here, and before the base hides
// the dialog.
void UIRateAppView::Hide(float hideDelay) {
    Utilities::RatingManager::Instance()->RemindLater();
    UIView::Hide(hideDelay);
}

void UIRateAppView::OnPointerDown(const PointerEvent& /*event*/) {
    Hide(0);
}

} // namespace Ravelnor::CurrentGame
