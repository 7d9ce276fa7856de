/*
 * Signs a renderer in with Drawing when it is activated and out when it is deactivated, and lists
 * the authored fields that its subclasses share.
 */
#include "engine/graphics/Renderer.h"

#include "engine/graphics/Drawing.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void Renderer::Describe(Fields& fields) {
    fields("enabled", Enabled)("color", Tint)("sortingLayer", Layer)("sortingOrder", SortingOrder);
    fields("ungrouped", IsUngrouped);
}

void Renderer::OnActivated() {
    Drawing::Current().Renderers.Add(*this);
}

void Renderer::OnDeactivated() {
    Drawing::Current().Renderers.Remove(*this);
}

} // namespace Ravelnor::Engine
