#include "framework/ui/ScreenLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Inspection.h"
#include "framework/ui/UIView.h"

namespace Ravelnor::UI {

namespace {

bool isShownView(const UIView& view) {
    return !view.IsBar && view.UiAnimator && view.IsVisible();
}

SceneObject* frontmostView() {
    SceneObject* frontmost = nullptr;
    for (const Canvas* canvas : CanvasSystem::Current().ActiveCanvases())
        canvas->Owner().Walk(Search::ActiveOnly, [&](SceneObject& object) {
            if (const UIView* view = object.Get<UIView>();
                view && isShownView(*view) && (!frontmost || IsDrawnBefore(*frontmost, object)))
                frontmost = &object;
            return false;
        });
    return frontmost;
}

} // namespace

SceneObject* TopmostView() {
    SceneObject* view = frontmostView();
    SceneObject* backdrop = FrontmostBackdrop();
    if (!backdrop || (view && (backdrop->IsWithin(*view) || IsDrawnBefore(*backdrop, *view))))
        return view;
    const bool holdsNothing = std::none_of(backdrop->Children().begin(), backdrop->Children().end(),
                                           [](const auto& child) { return child->IsActiveSelf(); });
    return holdsNothing && backdrop->Parent() ? backdrop->Parent() : backdrop;
}

std::vector<LayoutFault> CheckScreenLayout(LayoutScope scope) {
    return CheckLayout(scope == LayoutScope::View ? TopmostView() : nullptr);
}

std::string LayoutReport(LayoutScope scope) {
    std::string report;
    for (const LayoutFault& fault : CheckScreenLayout(scope))
        report += fault.Line() + "\n";
    return report;
}

} // namespace Ravelnor::UI
