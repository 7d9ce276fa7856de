#include "showcase/FullParty.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"

namespace Ravelnor {

using namespace CurrentGame;

void FullParty::Describe(Fields& fields) {
    fields("heroes", Heroes);
}

void FullParty::OnStart() {
    StartRoutine(hire());
}

Routine FullParty::hire() {
    // The director gathers its heroes in its first frames; each one hired joins the party.
    co_await WaitForNextFrame();
    GameManager& game = *GameManager::Instance();
    int hired = 0;
    for (const Ref<Leveler>& hero : game.Heroes) {
        if (hired++ == Heroes)
            break;
        if (!hero->IsActive)
            hero->SetLevel(1, true, true);
    }
}

} // namespace Ravelnor
