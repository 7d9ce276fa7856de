#include "engine/canvas/CanvasSystem.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CoversWorldOverlay.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Layout.h"
#include "engine/canvas/ScrollView.h"
#include "engine/core/Host.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"

#include <limits>

namespace Ravelnor::Engine {

namespace {

constexpr float Far = std::numeric_limits<float>::max();
constexpr Rect Everywhere{{-Far, -Far}, {Far, Far}};

/// Each pass carries a change one layout further up or down. Layouts that never agree go on in the next frame.
constexpr int MostLayoutPasses = 8;

/// Whether the walk would go through this element to its children when nothing can be seen: shown, and with no
/// layout, whose children are drawn only where they can be seen.
bool isPassedThrough(const RectTransform& rect) {
    const float alpha = rect.Shade.A * (rect.Group() ? rect.Group()->Alpha : 1);
    return alpha > 0 && rect.Owner().LocalScale().X != 0 && rect.Owner().LocalScale().Y != 0 && !rect.HasLayout();
}

/// A subtree in which nothing can be seen adds nothing to the list. A cover in it that the walk would have reached
/// still puts the world's planes over the interface in at its place.
void passUnseenSubtree(DrawList& list, const RectTransform& rect, const std::vector<Ref<CoversWorldOverlay>>& covers) {
    if (rect.HasLayout())
        return;
    for (const Ref<CoversWorldOverlay>& cover : covers) {
        if (!cover.Get() || !cover->Owner().IsActive())
            continue;
        const SceneObject* step = cover->Owner().Parent();
        for (; step && step != &rect.Owner(); step = step->Parent())
            if (const RectTransform* between = step->Get<RectTransform>(); !between || !isPassedThrough(*between))
                break;
        if (step == &rect.Owner())
            Drawing::Current().DrawOverInterface(list);
    }
}

void drawElement(DrawList& list, RectTransform& rect, Color shade, const std::vector<Ref<CoversWorldOverlay>>& covers) {
    for (const Ref<CoversWorldOverlay>& cover : covers)
        if (cover.Get() && &cover->Owner() == &rect.Owner())
            Drawing::Current().DrawOverInterface(list);
    shade = shade * rect.Shade;
    shade.A *= rect.Group() ? rect.Group()->Alpha : 1;
    if (!(shade.A > 0) || rect.Owner().LocalScale().X == 0 || rect.Owner().LocalScale().Y == 0)
        return;
    for (Graphic* graphic : rect.Graphics())
        if (graphic->Enabled && graphic->Tint.A > 0)
            graphic->Draw(list, shade);

    const Rect outerClip = list.Clip;
    if (rect.ClipsChildren)
        list.Clip = outerClip.Intersection(rect.ScreenRect());
    // Such as the rows and icons that wait, clipped away, for a screen to show them.
    if (list.Clip.IsEmpty())
        passUnseenSubtree(list, rect, covers);
    else
        for (RectTransform* child : rect.Children())
            if (child->Owner().IsActiveSelf() && (!rect.HasLayout() || list.IsInSight(Layout::ReachOf(*child))))
                drawElement(list, *child, shade, covers);
    list.Clip = outerClip;
}

template <class T>
void enlist(std::vector<Ref<T>>& members, T& member) {
    std::erase(members, Ref<T>());
    members.push_back(member);
}

} // namespace

CanvasSystem::CanvasSystem() {
    Drawing::Current().OnDrawOverlay.Add(*this, &CanvasSystem::draw);
}

CanvasSystem::~CanvasSystem() = default;

CanvasSystem& CanvasSystem::Current() {
    return Runtime::Current().Use<CanvasSystem>();
}

void CanvasSystem::Add(Canvas& canvas) {
    enlist(canvases, canvas);
}

void CanvasSystem::Add(ScrollView& view) {
    enlist(scrollViews, view);
}

void CanvasSystem::Add(CoversWorldOverlay& cover) {
    enlist(covers, cover);
}

std::vector<Canvas*> CanvasSystem::ActiveCanvases() const {
    std::vector<Canvas*> active;
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas && canvas->IsActive())
            active.push_back(canvas.Get());
    std::stable_sort(active.begin(), active.end(),
                     [](const Canvas* a, const Canvas* b) { return a->Order < b->Order; });
    return active;
}

void CanvasSystem::UpdateLayouts() {
    for (const Ref<Canvas>& canvas : canvases)
        if (canvas)
            canvas->FitScreen();
    for (int pass = 0; pass < MostLayoutPasses && !PendingLayouts.empty(); ++pass)
        for (const Ref<Layout>& layout : std::exchange(PendingLayouts, {}))
            if (layout)
                layout->Arrange();
}

void CanvasSystem::Run(Phase phase) {
    if (phase != Phase::Layout)
        return;
    UpdateLayouts();
    for (std::size_t i = 0; i < scrollViews.size(); ++i) // showing a thumb runs game code, which can add a view
        if (ScrollView* view = scrollViews[i].Get(); view && view->IsActive())
            view->Advance(Time::UnscaledDelta());
}

void CanvasSystem::Rehearse(Label& label) {
    if (!HasDrawn() || !label.Enabled || !(label.Tint.A > 0))
        return;
    UpdateLayouts();
    if (!rehearsal)
        rehearsal = std::make_unique<DrawList>();
    rehearsal->Reset(Screen::Current().Size());
    rehearsal->Magnification = *drawnMagnification;
    // A hidden screen may wait outside the screen, where drawing would pass its texts by.
    rehearsal->Clip = Everywhere;
    label.Draw(*rehearsal, {});
}

void CanvasSystem::draw(DrawList& list) {
    drawnMagnification = list.Magnification;
    UpdateLayouts();
    for (const Canvas* canvas : ActiveCanvases())
        drawElement(list, canvas->Transform(), {}, covers);
}

} // namespace Ravelnor::Engine
