#include "framework/ui/UIPartialView.h"

#include "engine/core/Log.h"
#include "engine/scene/Fields.h"
#include "framework/ui/UIView.h"

namespace Ravelnor::UI {

void UIPartialView::Describe(Fields& fields) {
    fields("view", View);
}

bool UIPartialView::IsVisible() const {
    return View && View->IsVisible();
}

void UIPartialView::Initialize() {
    if (IsInitialized)
        return;
    if (!View)
        Log::LogWarning(
            "UIView Warning: UIView not set for this UIPartialView. Make sure there is a UIView somewhere up "
            "the heirarchy.");
    IsInitialized = true;
}

void UIPartialView::RefreshIfVisible() {
    if (IsVisible())
        Refresh();
}

void UIPartialView::RefreshInSeconds(float seconds) {
    if (RefreshScheduled || !IsVisible())
        return;
    RefreshScheduled = true;
    // On an inactive object the routine ends before its wait; nothing is pending then.
    if (!StartRoutine(refreshLater(seconds)).IsRunning())
        RefreshScheduled = false;
}

Routine UIPartialView::refreshLater(float seconds) {
    co_await WaitRealTime(seconds);
    RefreshScheduled = false;
    RefreshIfVisible();
}

void UIPartialView::OnDeactivated() {
    // Switching the object off ends the waiting routine.
    RefreshScheduled = false;
}

} // namespace Ravelnor::UI
