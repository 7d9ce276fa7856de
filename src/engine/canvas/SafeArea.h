#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::Engine {

/// Keeps an element on the part of the screen that a notch and rounded corners leave free. It belongs directly
/// under the canvas: it stays there however its parent moves.
class SafeArea : public CanvasElement {
public:
    SafeArea() { EnableUpdates(); }

protected:
    void OnBuilt() override;
    void OnUpdate() override { fit(); }

private:
    void fit();

    Rect fitted;
};

} // namespace Ravelnor::Engine
