#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// What a battle needs of the screens, which provide it to the Runtime. Without it loot flies to the world's origin.
class BattleScreens {
public:
    /// Where loot can fly to. The counters come first, in the currency bar's order.
    enum class LootTarget { Gold, DungeonCoins, RaidCoins, PortalCoins, Shards, Gems, GearView, ChestButton };

    /// In screen pixels: a counter's icon, the gear view or the stage bar's chest button.
    virtual Vec2 PositionOf(LootTarget target) const = 0;

    /// Rage buttons hold still between battles.
    virtual void PauseRageWiggle(bool pause) = 0;

protected:
    ~BattleScreens() = default;
};

} // namespace Ravelnor::CurrentGame
