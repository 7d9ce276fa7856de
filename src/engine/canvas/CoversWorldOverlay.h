#pragma once

#include "engine/canvas/CanvasElement.h"

namespace Ravelnor::Engine {

/// Moves the world's planes that lie over the interface down to just behind this element: it, whatever its canvas
/// draws after it and the canvases in front then cover them, while what comes before it stays under them. Without one
/// those planes are drawn over every canvas.
class CoversWorldOverlay : public CanvasElement {
protected:
    void OnCreated() override;
};

} // namespace Ravelnor::Engine
