#pragma once

#include "../shell/ShellScene.h"

#include "engine/canvas/Layout.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "game/battle/party/Party.h"
#include "game/ui/heroes/UIHeroView.h"
#include "game/ui/heroes/UISelectLoadoutView.h"
#include "game/ui/heroes/UISlotPartial.h"
#include "game/ui/widgets/UIGenericInfoBarPartial.h"

namespace Ravelnor::CurrentGame {

/// The game scene with the heroes screen shown, and ways to hire heroes into given slots and to read the list as the
/// player sees it.
class HeroScreens : public ShellScene {
protected:
    explicit HeroScreens(Screen display = {}) : ShellScene(display) {}

    UIHeroView& view() { return *hub().HeroView(); }
    UISelectLoadoutView& loadout() { return *hub().SelectLoadoutView(); }
    Party& party() { return *director().HeroesActive; }
    Leveler& hero(std::string_view id) { return Require(FindById(director().Heroes, id)); }
    Stat& balance(StatCode code) { return director().Balance(code); }

    /// Recruited, and standing in that slot of the party; 0 leaves it in reserve.
    Leveler& hire(std::string_view id, int slot = 0) {
        Leveler& hired = hero(id);
        hired.SetLevel(1, true, true);
        if (party().IsInParty(hired))
            party().Remove(hired, false, true);
        if (slot != 0)
            party().Add(hired, slot, true, true);
        return hired;
    }

    static void kill(Leveler& unit) { FindStat(unit.StatsGlobal(), StatCode::HP)->SetValue(0, true, true); }

    /// The list from the top, as shown: a row by its hero's id, anything else by its name.
    std::vector<std::string> listed() {
        std::vector<std::string> names;
        for (const auto& child : view().ScrollContent->Owner().Children()) {
            if (!child->IsActiveSelf())
                continue;
            const auto* row = child->Get<UIGenericInfoBarPartial>();
            names.push_back(row ? row->Leveler->Id : child->Name);
        }
        return names;
    }

    UISlotPartial& slot(int battleSlot) {
        for (const Ref<UISlotPartial>& each : view().Slots)
            if (each->BattleSlot == battleSlot)
                return *each;
        throw std::runtime_error("no such slot");
    }

    void showTab(HeroViewType type) {
        view().btnClickChangeHeroViewType(static_cast<int>(type));
        Play(0.3);
    }
};

} // namespace Ravelnor::CurrentGame
