/*
 * Lists what the canvases show and finds where an element can be pressed. ShownElements walks each
 * canvas from parent to child and records labels, controls and clickable pictures. What is covered
 * is decided by the same HitTest that presses go through: UncoveredPoint tries points, and
 * IsCoveredAt judges what each one lands on. ShownElements and PointToPress update the layouts
 * before they read a rectangle.
 */
#include "engine/canvas/Inspection.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/HitTest.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/PointerHandlers.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Toggle.h"
#include "engine/core/Host.h"
#include "engine/text/RichText.h"

namespace Ravelnor::Engine {

namespace {

constexpr float FaintestAlpha = 0.01f;

/// Where to try pressing, in shares of a rectangle.
constexpr Vec2 PressPoints[] = {{0.5f, 0.5f}, {0.15f, 0.5f}, {0.85f, 0.5f}, {0.5f, 0.85f}, {0.5f, 0.15f}};

// Starts at the parent, because an element's own clipping cuts its children and not itself.
Rect partInView(const SceneObject& element, Rect bounds) {
    for (const SceneObject* above = element.Parent(); above; above = above->Parent())
        if (const auto* rect = above->Get<RectTransform>(); rect && rect->ClipsChildren)
            bounds = bounds.Intersection(rect->ScreenRect());
    return bounds.Intersection({{}, Screen::Current().Size()});
}

/// Of two elements, the one with the greater list is drawn later.
std::vector<int> drawOrder(const SceneObject& element) {
    // The canvas's place among the active ones heads the list, and sibling indices follow on the
    // way down. Lists compare entry by entry, so {2, 1} comes before {2, 1, 0}, a parent before
    // its child, and both before anything in canvas 3.
    if (Canvas* canvas = element.Get<Canvas>()) {
        const std::vector<Canvas*> all = CanvasSystem::Current().ActiveCanvases();
        return {static_cast<int>(std::find(all.begin(), all.end(), canvas) - all.begin())};
    }
    std::vector<int> order = element.Parent() ? drawOrder(*element.Parent()) : std::vector<int>();
    order.push_back(element.SiblingIndex());
    return order;
}

// Begins above the element, so that a scroll view is not taken to be around itself. ScrollIntoView
// relies on this to work outwards through nested views.
ScrollView* scrollViewAround(const SceneObject& element) {
    return element.Parent() ? element.Parent()->GetInParents<ScrollView>() : nullptr;
}

ShownElement describe(ShownElement::Kind kind, SceneObject& object, const Rect& bounds) {
    ShownElement element{kind, object, {}, bounds, partInView(object, bounds)};
    const ScrollView* view = scrollViewAround(object);
    element.IsScrollable = view != nullptr;
    // With nothing in view there is no point to try on the element, so the visible part of its
    // scroll view stands in. Without a scroll view either, IsCovered stays false.
    if (!element.InView.IsEmpty())
        element.IsCovered = !UncoveredPoint(object, element.InView);
    else if (view)
        element.IsCovered = !UncoveredPoint(view->Owner(), partInView(view->Owner(), view->Transform().ScreenRect()));
    return element;
}

void addLabel(Label& label, std::vector<ShownElement>& elements) {
    // Text that comes to nothing without its tags makes no entry.
    std::string text = PlainText(label.Text());
    if (text.empty())
        return;
    const TextLayout& layout = label.LaidOut();
    ShownElement& element = elements.emplace_back(
        describe(ShownElement::Kind::Label, label.Owner(), label.Owner().World().Bounds(layout.Bounds)));
    element.Text = std::move(text);
    element.IsCutOff = layout.IsCutOff;
    element.LacksGlyph = layout.LacksGlyph;
}

void collect(RectTransform& rect, float alpha, std::vector<ShownElement>& elements) {
    SceneObject& object = rect.Owner();
    // Groups multiply on the way down: 0.1 inside 0.05 makes 0.005, which is under the limit
    // though neither is alone. Whatever fails the test below is left out with its whole subtree.
    alpha *= rect.Group() ? rect.Group()->Alpha : 1;
    if (!object.IsActiveSelf() || alpha < FaintestAlpha || !object.World().Inverse())
        return;

    // Kept as an index, since adding the entries of the children can move the vector's contents.
    const std::size_t first = elements.size();
    const Control* control = object.Get<Control>();
    // A control is a click handler too, and would otherwise be listed a second time as a picture.
    const PointerClickHandler* clicks = control ? nullptr : object.Get<PointerClickHandler>();
    if (control) {
        const auto kind = object.Get<Toggle>() ? ShownElement::Kind::Toggle : ShownElement::Kind::Button;
        elements.emplace_back(describe(kind, object, rect.ScreenRect())).IsInteractable = control->Interactable();
    } else if (clicks) {
        elements.emplace_back(describe(ShownElement::Kind::Picture, object, rect.ScreenRect())).IsInteractable =
            clicks->TakesClicks();
    }
    const bool isCaptioned = control || clicks;
    for (Graphic* graphic : rect.Graphics())
        if (auto* label = dynamic_cast<Label*>(graphic);
            label && label->Enabled && alpha * label->Tint.A >= FaintestAlpha)
            addLabel(*label, elements);
    for (RectTransform* child : rect.Children())
        collect(*child, alpha, elements);

    // All that was added after the first entry comes from this object and its descendants. Labels
    // reading "Buy" and "50" make the caption "Buy 50" and keep their own entries. Captions of
    // controls further in are not read, or their words would appear twice.
    for (std::size_t i = first + 1; isCaptioned && i < elements.size(); ++i)
        if (std::string& caption = elements[first].Text; elements[i].What == ShownElement::Kind::Label)
            caption.append(caption.empty() ? "" : " ").append(elements[i].Text);
}

} // namespace

std::vector<ShownElement> ShownElements() {
    Canvas::UpdateLayouts();
    std::vector<ShownElement> elements;
    for (const Canvas* canvas : CanvasSystem::Current().ActiveCanvases())
        collect(canvas->Transform(), 1, elements);
    return elements;
}

bool IsCoveredAt(const SceneObject& element, Vec2 point) {
    const SceneObject* hit = HitTest(point);
    if (!hit)
        return false;
    const Control* own = element.GetInParents<Control>();
    const Control* other = hit->GetInParents<Control>();
    // Within one control, a press on its label or picture still reaches it, so only a different
    // control nested inside counts as a cover.
    if (own && other && other->Owner().IsWithin(own->Owner()))
        return other != own;
    // The hit may also lie behind, when the element lets the pointer through. That is no cover,
    // hence the comparison of drawing order.
    return !hit->IsWithin(element) && drawOrder(*hit) > drawOrder(element);
}

std::optional<Vec2> UncoveredPoint(const SceneObject& element, const Rect& area) {
    // Only the PressPoints are tried, in their order: in an area of 200 by 40 the middle comes
    // first, then the point 30 from the left edge at half height.
    if (!area.IsEmpty())
        for (const Vec2 share : PressPoints)
            if (const Vec2 point = PointIn(area, share); !IsCoveredAt(element, point))
                return point;
    return std::nullopt;
}

bool IsDrawnBefore(const SceneObject& behind, const SceneObject& inFront) {
    return drawOrder(behind) < drawOrder(inFront);
}

void ScrollIntoView(SceneObject& element) {
    if (const auto* rect = element.Get<RectTransform>())
        for (ScrollView* view = scrollViewAround(element); view; view = scrollViewAround(view->Owner()))
            view->ScrollIntoView(*rect);
}

std::optional<Vec2> PointToPress(SceneObject& element) {
    Canvas::UpdateLayouts();
    const auto* rect = element.Get<RectTransform>();
    if (!rect || !element.IsActive())
        return std::nullopt;
    return UncoveredPoint(element, partInView(element, rect->ScreenRect()));
}

} // namespace Ravelnor::Engine
