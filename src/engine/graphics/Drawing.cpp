/*
 * Builds one picture of the running game in a draw list: the list is reset to the screen's size,
 * the renderers are sorted, and the planes under the interface, the overlays and the planes over
 * the interface are drawn in turn. An overlay may ask for those last planes early; a flag on
 * Drawing keeps them to once a picture.
 */
#include "engine/graphics/Drawing.h"

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"

namespace Ravelnor::Engine {

namespace {

void drawWorld(DrawList& list, const std::vector<const Renderer*>& renderers, const Camera* camera) {
    if (!camera)
        return;
    const Affine toScreen = camera->ToScreen();
    for (const Renderer* renderer : renderers)
        Guarded("Drawing the world", [&] { renderer->Draw(list, toScreen * renderer->Owner().World()); });
}

} // namespace

Drawing& Drawing::Current() {
    return Runtime::Current().Use<Drawing>();
}

void DrawFrame(DrawList& list) {
    Drawing& drawing = Drawing::Current();
    const Camera* camera = Camera::Main();
    list.Reset(Screen::Current().Size());
    // Without a main camera the world is left out, but the overlays are still raised.
    if (camera)
        list.Background = camera->Background;

    // Comes before the sort, so that orders changed by a handler count in this picture.
    Guarded("Ordering the world", [&] { drawing.OnBeforeDraw.Raise(); });
    drawing.order.Sort(drawing.Renderers.All(), drawing.Groups.All());
    drawWorld(list, drawing.order.UnderInterface, camera);
    drawing.isOverInterfaceDrawn = false;
    Guarded("Drawing the interface", [&] { drawing.OnDrawOverlay.Raise(list); });
    drawing.DrawOverInterface(list);
}

void Drawing::DrawOverInterface(DrawList& list) {
    // The flag is set before anything is drawn, so the call at the end of DrawFrame does nothing
    // when an overlay has made it already.
    if (std::exchange(isOverInterfaceDrawn, true))
        return;
    // Not cut off by the overlay element that it is drawn beside.
    const Rect clip = std::exchange(list.Clip, Rect{{}, Screen::Current().Size()});
    drawWorld(list, order.OverInterface, Camera::Main());
    list.Clip = clip;
}

} // namespace Ravelnor::Engine
