/*
 * Signs a sorting group in with Drawing while it is active, so that DrawFrame hands it to the sort
 * beside the renderers.
 */
#include "engine/graphics/SortingGroup.h"

#include "engine/graphics/Drawing.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

void SortingGroup::Describe(Fields& fields) {
    fields("sortingLayer", Layer)("sortingOrder", SortingOrder);
}

void SortingGroup::OnActivated() {
    Drawing::Current().Groups.Add(*this);
}

void SortingGroup::OnDeactivated() {
    Drawing::Current().Groups.Remove(*this);
}

} // namespace Ravelnor::Engine
