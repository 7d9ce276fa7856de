#pragma once

#include "engine/Engine.h"
#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::UI {

/// Shrinks its object, keeping its shape, while it is larger than its parent less a margin, and gives it back its
/// own size once there is room again. A dialog authored for a common phone thus stays whole on a narrower canvas.
class UIFitInParent : public Engine::CanvasElement {
public:
    UIFitInParent() { EnableUpdates(); }

    void Describe(Fields& fields) override;

protected:
    void OnBuilt() override;
    void OnUpdate() override { fit(); }

private:
    void fit();

    /// Kept free on each side of the object, in the parent's units.
    float margin = 0;
};

} // namespace Ravelnor::UI
