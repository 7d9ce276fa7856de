#pragma once

#include "game/world/AreaLevelBosses.h"
#include "game/world/AreaType.h"

namespace Ravelnor::CurrentGame {

class Area;
class WorldManager;

/// What is settled about an encounter before any enemy is made, and without a draw.
struct EncounterPlan {
    /// A copy, because planning may take the entry out of its area. Empty when none applies.
    AreaLevelBosses Entry;

    bool IsBossLevel = false; ///< the entry then names a boss
    int Count = 0;            ///< the boss included
    int StarBudget = 0;

    /// For the current level. Once the player is past the first boss of all, this retires that boss from its area.
    static EncounterPlan For(const WorldManager& manager);
};

/// The first entry that makes this a boss level of the area; null when it is none.
const AreaLevelBosses* FindBossOfLevel(const Area& area, AreaType kind, int level);

} // namespace Ravelnor::CurrentGame
