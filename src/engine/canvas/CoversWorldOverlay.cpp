/*
 * Registers each cover with the canvas system on creation.
 */
#include "engine/canvas/CoversWorldOverlay.h"

#include "engine/canvas/CanvasSystem.h"

namespace Ravelnor::Engine {

void CoversWorldOverlay::OnCreated() {
    CanvasSystem::Current().Add(*this);
}

} // namespace Ravelnor::Engine
