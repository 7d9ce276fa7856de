#include "game/director/DirectorComponents.h"

#include "engine/scene/ComponentTypes.h"
#include "game/battle/BattleComponents.h"
#include "game/battle/visuals/VisualsComponents.h"
#include "game/director/GameManager.h"
#include "game/director/Loading.h"
#include "game/world/WorldComponents.h"

namespace Ravelnor::CurrentGame {

// The director plays the worlds and the battles, so a scene that names it can name theirs too.
void RegisterDirectorComponents() {
    RegisterWorldComponents();
    RegisterBattleComponents();
    RegisterVisualsComponents();
    ComponentTypes::Add<GameManager>("GameManager");
    ComponentTypes::Add<Loading>("Loading");
}

} // namespace Ravelnor::CurrentGame
