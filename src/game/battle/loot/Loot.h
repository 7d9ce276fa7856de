#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// What one pickup is worth: an amount of a currency, or one more of an item or a chest.
struct Loot {
    Ref<Stat> PlayerStat;
    double StatAmount = 0;
    Ref<Leveler> Item;

    /// Null for an item.
    StatCode Currency() const;

    /// Gives it to the player.
    void Credit() const;
};

/// An amount as it falls on the field: so many pickups of equal worth. Each is rounded up, in the player's favour.
struct LootSplit {
    int Pickups = 0;
    double Each = 0;
};

/// What may drop in one battle. It is settled at the start, before the boss is recorded as beaten.
struct LootPermissions {
    bool SpawnGems = false;
    bool SpawnItems = false;
    bool SpawnSpecialItems = false;
    bool SpawnChests = false;
    bool GuardianXp = false;
};

} // namespace Ravelnor::CurrentGame
