#include "framework/utilities/UtilitiesComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/PersistManager.h"
#include "framework/utilities/RandomNumberManager.h"
#include "framework/utilities/Timer.h"

namespace Ravelnor::Utilities {

void RegisterUtilitiesComponents() {
    ComponentTypes::Add<MonoFactoryManager>("MonoFactoryManager");
    ComponentTypes::Add<PersistManager>("PersistManager");
    ComponentTypes::Add<RandomNumberManager>("RandomNumberManager");
    ComponentTypes::Add<Timer>("Timer");
}

} // namespace Ravelnor::Utilities
