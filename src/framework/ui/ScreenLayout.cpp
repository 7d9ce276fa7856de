/*
 * Finds faults in the layout of what the player sees, in the interface and in texts standing in
 * the world. CheckScreenLayout picks the view in front through TopmostView, hands it to the
 * engine's check and appends what CheckFloatingTexts finds; LayoutReport turns the result into
 * lines of text. Nothing is kept between calls: they read the active canvases, the main camera and
 * the renderers as they stand at that moment.
 */
#include "framework/ui/ScreenLayout.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Inspection.h"
#include "engine/core/Format.h"
#include "engine/core/Host.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Drawing.h"
#include "engine/text/WorldLabel.h"
#include "framework/ui/UIView.h"

namespace Ravelnor::UI {

namespace {

bool isShownView(const UIView& view) {
    return !view.IsBar && view.UiAnimator && view.IsVisible();
}

// Compares the shown views of the active canvases by draw order, so neither the order of the
// canvases nor the depth in the tree decides.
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
    // A backdrop inside the view belongs to it, and one drawn before it lies behind; in both cases
    // the view stays the answer.
    if (!backdrop || (view && (backdrop->IsWithin(*view) || IsDrawnBefore(*backdrop, *view))))
        return view;
    const bool holdsNothing = std::none_of(backdrop->Children().begin(), backdrop->Children().end(),
                                           [](const auto& child) { return child->IsActiveSelf(); });
    // An empty backdrop is only the shade next to a dialog's panel, so checking it would miss the
    // panel. Its parent holds both. Children that are switched off count as none.
    return holdsNothing && backdrop->Parent() ? backdrop->Parent() : backdrop;
}

std::vector<LayoutFault> CheckScreenLayout(LayoutScope scope) {
    // Null makes the engine check the whole screen, which is also what happens when TopmostView
    // finds nothing. The floating texts are added for either scope.
    std::vector<LayoutFault> faults = CheckLayout(scope == LayoutScope::View ? TopmostView() : nullptr);
    std::vector<LayoutFault> floating = CheckFloatingTexts();
    faults.insert(faults.end(), floating.begin(), floating.end());
    return faults;
}

namespace {

// Rectangles that only touch, by rounding, do not run into each other.
constexpr float FloatingTextSlackPixels = 1;

/// In the interface's units: a text over a crowd of units needs to be larger than the least that reads on a panel.
constexpr float LegibleFloatingSize = 11;

struct ShownWorldText {
    const WorldLabel* Label;
    Rect OnScreen;
    float Size; ///< in the units of the interface's canvas
};

/// Screen pixels to one unit of the interface, for measuring texts in the world by the same rule as its labels.
float canvasScale() {
    const std::vector<Canvas*> canvases = CanvasSystem::Current().ActiveCanvases();
    return canvases.empty() ? 1 : canvases.front()->ScaleFactor();
}

// Without a main camera nothing in the world is seen, and the list stays empty.
std::vector<ShownWorldText> shownWorldTexts() {
    std::vector<ShownWorldText> shown;
    const Camera* camera = Camera::Main();
    if (!camera)
        return shown;
    const Affine toScreen = camera->ToScreen();
    const Rect screen{{}, Screen::Current().Size()};
    const float pixelsPerUnit = canvasScale();
    for (const Ref<Renderer>& renderer : Drawing::Current().Renderers.All()) {
        const auto* label = dynamic_cast<const WorldLabel*>(renderer.Get());
        if (!label || !label->Enabled || label->Tint.A <= 0 || label->Text().empty() || !label->Owner().IsActive())
            continue;
        const Rect onScreen = toScreen.Bounds(label->Bounds());
        // The label's up direction, carried through its object's transform and the camera, gives
        // the pixels to one unit of text height, so scaling and zoom both count. A text 20 pixels
        // high on a canvas of scale 2 has size 10 and is too small; one of 24 pixels has 12 and
        // passes.
        const float pixels = label->Style.Size * toScreen.Direction(label->Owner().World().Direction({0, 1})).Length();
        if (!onScreen.Intersection(screen).IsEmpty())
            shown.push_back({label, onScreen, pixels / pixelsPerUnit});
    }
    return shown;
}

} // namespace

std::vector<LayoutFault> CheckFloatingTexts() {
    std::vector<LayoutFault> faults;
    const std::vector<ShownWorldText> shown = shownWorldTexts();
    for (const ShownWorldText& text : shown)
        if (text.Size < LegibleFloatingSize)
            faults.push_back(
                {text.Label->Owner(), Format("the floating text {} is drawn at {:.3g} units, smaller than "
                                             "the legible {:.3g}",
                                             QuotedText(text.Label->Text()), text.Size, LegibleFloatingSize)});
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const Rect overlap = shown[i].OnScreen.Intersection(shown[j].OnScreen);
            // Both sides must exceed the slack: an overlap 40 pixels wide and 1 high is no fault.
            if (overlap.Width() > FloatingTextSlackPixels && overlap.Height() > FloatingTextSlackPixels)
                faults.push_back({shown[i].Label->Owner(),
                                  Format("the floating text {} runs into {} of {}", QuotedText(shown[i].Label->Text()),
                                         QuotedText(shown[j].Label->Text()), shown[j].Label->Owner().Path())});
        }
    return faults;
}

std::string LayoutReport(LayoutScope scope) {
    std::string report;
    for (const LayoutFault& fault : CheckScreenLayout(scope))
        report += fault.Line() + "\n";
    return report;
}

} // namespace Ravelnor::UI
