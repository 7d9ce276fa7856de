#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::Engine {

/// Fades an element together with its descendants, and can let the pointer pass through all of them.
class CanvasGroup : public CanvasElement {
public:
    float Alpha = 1;
    bool RaycastTarget = true;

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
};

} // namespace Ravelnor::Engine
