#include "showcase/FullArmoury.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/director/GameManager.h"

namespace Ravelnor {

using namespace CurrentGame;

void FullArmoury::Describe(Fields& fields) {
    fields("copies", Copies);
}

void FullArmoury::OnStart() {
    StartRoutine(find());
}

Routine FullArmoury::find() {
    // The director gathers its gear in its first frames; an item's level counts the copies held.
    co_await WaitForNextFrame();
    for (const Ref<Leveler>& item : GameManager::Instance()->Gear)
        if (item->CurrentLevel < Copies)
            item->SetLevel(Copies, true, true);
}

} // namespace Ravelnor
