/*
 * Fits the canvas's scale, position and size to the screen, and enlists it with the CanvasSystem,
 * which refits it before arranging layouts.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasSystem.h"
#include "engine/core/Host.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void Canvas::FitScreen() {
    const Vec2 screen = Screen::Current().Size();
    // A screen without height is not remembered, so the next real size is still fitted.
    if (screen.Y <= 0 || std::exchange(fittedScreen, screen) == screen)
        return;
    // With height 600, a screen of 1920 by 1200 gives scale 2 and a rectangle of 960 by 600 units.
    scaleFactor = screen.Y / height;
    Owner().SetLocalScale({scaleFactor, scaleFactor});
    Owner().SetPosition(screen * Transform().Pivot());
    Transform().SetSize({screen.X / scaleFactor, height});
}

void Canvas::UpdateLayouts() {
    CanvasSystem::Current().UpdateLayouts();
}

void Canvas::Describe(Fields& fields) {
    fields("order", Order)("height", height);
}

void Canvas::OnBuilt() {
    CanvasElement::OnBuilt();
    FitScreen();
}

void Canvas::OnCreated() {
    CanvasSystem::Current().Add(*this);
}

} // namespace Ravelnor::Engine
