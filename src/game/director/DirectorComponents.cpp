#include "game/director/DirectorComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/director/Loading.h"

namespace Ravelnor::CurrentGame {

void RegisterDirectorComponents() {
    ComponentTypes::Add<Loading>("Loading");
}

} // namespace Ravelnor::CurrentGame
