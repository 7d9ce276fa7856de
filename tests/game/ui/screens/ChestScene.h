#pragma once

#include "../shell/DialogScene.h"

#include "engine/canvas/Label.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/Timer.h"
#include "game/ui/screens/UIModalChestInfoView.h"
#include "game/ui/screens/UIModalChestView.h"
#include "game/ui/screens/chests/ChestDraws.h"
#include "game/world/ChestId.h"

namespace Ravelnor::CurrentGame {

/// The game scene with the chests within reach: a chest of any kind to hand, the opening page one press away, and
/// what a draw changes, counted.
class ChestScene : public DialogScene {
protected:
    /// Longer than the slowest draw: the first one moves the chest, then the reward waits 0.7 s and the texts 0.2 s.
    static constexpr double DrawDone = 2;
    static constexpr std::string_view Window = "Interface/Dialogs/Chests/Window/";

    explicit ChestScene(Screen display = {}) : DialogScene(display) {}

    UIModalChestView& chests() { return *hub().ChestView(); }
    UIModalChestInfoView& chestInfo() { return *hub().ChestInfoView(); }

    Leveler& chest(std::string_view id) { return Require(FindById(director().Chests, id)); }
    Stat& itemsLeft(std::string_view id) { return Require(ChestDraws::ItemsLeft(chest(id))); }
    Stat& currency(StatCode code) { return Require(FindStat(director().Currencies, code)); }

    /// Copies of gear held, over all items.
    int gearHeld() {
        int held = 0;
        for (const Ref<Leveler>& item : director().Gear)
            held += item->CurrentLevel;
        return held;
    }

    /// Shards, dungeon coins and raid coins together.
    double chestCurrencies() {
        return currency(StatCode::ExtraCurrency1).Value() + currency(StatCode::ExtraCurrency2).Value() +
               currency(StatCode::ExtraCurrency3).Value();
    }

    void hold(std::string_view id, int count) { chest(id).SetLevel(count, true, false); }

    void open(std::string_view id) {
        hub().OpenChest(chest(id));
        Play(AnimationsDone);
    }

    void press() {
        chests().ClickBtnOpen();
        Play(DrawDone);
    }

    std::string text(std::string_view path) { return Find<Label>(std::string(Window) + std::string(path)).Text(); }
    bool shown(std::string_view path) {
        return Require(Stage().Find(std::string(Window) + std::string(path), Search::IncludeInactive)).IsActive();
    }
};

} // namespace Ravelnor::CurrentGame
