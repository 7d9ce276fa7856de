/*
 * Fits the element to the screen's safe area on every update, but sets the box only when that
 * area, measured in the parent's units, has changed.
 */
#include "engine/canvas/SafeArea.h"

#include "engine/core/Host.h"

namespace Ravelnor::Engine {

void SafeArea::OnBuilt() {
    CanvasElement::OnBuilt();
    fit();
}

void SafeArea::fit() {
    const std::optional<Affine> toParent = Owner().Parent() ? Owner().Parent()->World().Inverse() : std::nullopt;
    if (!toParent)
        return;
    const Rect area = toParent->Bounds(Screen::Current().SafeArea());
    if (std::exchange(fitted, area) != area)
        Transform().SetBox(area.Min, area.Size());
}

} // namespace Ravelnor::Engine
