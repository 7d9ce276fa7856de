#pragma once

#include "engine/graphics/SortingLayer.h"
#include "engine/scene/Component.h"

namespace Ravelnor::Engine {

/// Sorts the renderers on and below its object as one thing, so that nothing else comes between a unit's shadow, body
/// and bar. Groups may lie within groups.
class SortingGroup final : public Component {
public:
    SortingLayer Layer;
    int SortingOrder = 0;

    void Describe(Fields& fields) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;
};

} // namespace Ravelnor::Engine
