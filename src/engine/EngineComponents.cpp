#include "engine/EngineComponents.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/ComponentTypes.h"

namespace Ravelnor::Engine {

void RegisterEngineComponents() {
    ComponentTypes::Add<AudioSource>("AudioSource");
}

} // namespace Ravelnor::Engine
