#pragma once

#include "engine/canvas/RectTransform.h"

namespace Ravelnor::Engine {

/// A component that works on its object's rectangle. If the object has none, it gets one that fills its parent.
class CanvasElement : public Component {
public:
    RectTransform& Transform() const { return Require(transform); }

protected:
    /// An override calls this first.
    void OnBuilt() override { transform = &RectTransform::Of(Owner()); }

private:
    RectTransform* transform = nullptr;
};

} // namespace Ravelnor::Engine
