/*
 * Waits for a set time after the start, then fills the loadout view with the active heroes and
 * part of the current party, and shows it. The wait has to outlast the start of the game, since
 * the routine needs the director, the party and the view to exist by then. All that the view is
 * given is set before Show.
 */
#include "showcase/LoadoutDesk.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/shell/UIManager.h"

namespace Ravelnor {

using namespace CurrentGame;

namespace {

constexpr std::size_t ChosenAtFirst = 3;

} // namespace

void LoadoutDesk::Describe(Fields& fields) {
    fields("afterSeconds", AfterSeconds);
}

void LoadoutDesk::OnStart() {
    StartRoutine(open());
}

Routine LoadoutDesk::open() {
    co_await WaitRealTime(AfterSeconds);
    GameManager& game = *GameManager::Instance();
    std::vector<Ref<Leveler>> candidates;
    for (const Ref<Leveler>& hero : game.Heroes)
        if (hero->IsActive)
            candidates.push_back(hero);
    std::vector<Ref<Leveler>> chosen;
    // The order of the party decides who is chosen: of five members the first three are taken, and
    // a party of two gives two.
    for (const Ref<Leveler>& member : game.HeroesActive->Levelers())
        if (chosen.size() < ChosenAtFirst)
            chosen.push_back(member);

    UISelectLoadoutView& loadout = *UIManager::Instance()->SelectLoadoutView();
    loadout.ClearSlots();
    loadout.Levelers = candidates;
    loadout.SetLevelersSelected(chosen);
    loadout.SelectModeType = SelectModeType::Heroes;
    loadout.SortByGuardian = game.GuardiansActive->Count() > 0;
    loadout.Show();
}

} // namespace Ravelnor
