#include "engine/EngineComponents.h"

#include "engine/scene/ComponentTypes.h"

namespace Ravelnor::Engine {

void RegisterEngineComponents() {}

} // namespace Ravelnor::Engine
