/*
 * Reads the fields that graphics share, and enters each graphic in its element's list when it is
 * built.
 */
#include "engine/canvas/Graphic.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void Graphic::Describe(Fields& fields) {
    fields("color", Tint)("enabled", Enabled)("raycast", RaycastTarget);
}

void Graphic::OnBuilt() {
    CanvasElement::OnBuilt();
    Transform().graphics.push_back(this);
}

} // namespace Ravelnor::Engine
