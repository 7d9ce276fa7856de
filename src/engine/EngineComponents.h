#pragma once

namespace Ravelnor::Engine {

/// Lets content name the engine's components.
void RegisterEngineComponents();

} // namespace Ravelnor::Engine
