#include "showcase/LoadoutDesk.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/party/Party.h"
#include "game/director/GameManager.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/shell/UIManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor {

using namespace CurrentGame;

void LoadoutDesk::Describe(Fields& fields) {
    fields("mode", Mode)("afterSeconds", AfterSeconds);
}

void LoadoutDesk::OnStart() {
    StartRoutine(open());
}

Routine LoadoutDesk::open() {
    co_await WaitRealTime(AfterSeconds);
    GameManager& game = *GameManager::Instance();
    UISelectLoadoutView& loadout = *UIManager::Instance()->SelectLoadoutView();
    std::vector<Ref<Leveler>> candidates;
    std::vector<Ref<Leveler>> chosen;
    loadout.ClearSlots();
    if (Mode == "equip") {
        for (const Ref<Leveler>& item : game.Gear)
            if (item->CurrentLevel > 0) {
                candidates.push_back(item);
                if (ConstantsManager::IsItemEquipped(*item))
                    chosen.push_back(item);
            }
        loadout.Levelers = candidates;
        loadout.SetLevelersSelected(chosen);
        loadout.SelectModeType = SelectModeType::ItemsEquipFromMainGearScreen;
        loadout.SortByGuardian = false;
        loadout.GetPlainClonedIcons(chosen);
    } else {
        for (const Ref<Leveler>& hero : game.Heroes)
            if (hero->IsActive)
                candidates.push_back(hero);
        // Those of the party come chosen, as a dungeon's screen offers the party it last took.
        for (const Ref<Leveler>& member : game.HeroesActive->Levelers())
            if (chosen.size() < 3)
                chosen.push_back(member);
        loadout.Levelers = candidates;
        loadout.SetLevelersSelected(chosen);
        loadout.SelectModeType = SelectModeType::Heroes;
        loadout.SortByGuardian = game.GuardiansActive->Count() > 0;
    }
    loadout.Show();
}

} // namespace Ravelnor
