#pragma once

namespace Ravelnor::Engine {

/// Makes the canvas's components, and the world label, known to content.
void RegisterCanvasComponents();

} // namespace Ravelnor::Engine
