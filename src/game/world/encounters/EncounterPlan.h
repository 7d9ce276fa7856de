#pragma once

#include "framework/gamesystems/stats/Stat.h"
#include "game/world/AreaLevelBosses.h"
#include "game/world/AreaType.h"
#include "game/world/SpecialBosses.h"
#include "game/world/encounters/EncounterSite.h"

namespace Ravelnor::CurrentGame {

class Area;

/// What is settled about an encounter before any enemy is made, and without a draw.
struct EncounterPlan {
    /// A copy, because planning may take the entry out of its area. Empty when none applies.
    AreaLevelBosses Entry;

    bool IsBossLevel = false; ///< the entry then names a boss
    int Count = 0;            ///< the boss included
    int StarBudget = 0;

    /// For the site's level in its area, which is the site's own. Once the highest stage among the game's statistics
    /// is past the first boss of all, this retires that boss from the area.
    static EncounterPlan For(const EncounterSite& site, Area& area, const StatList& gameStats,
                             const std::vector<SpecialBosses>& specialBosses);
};

/// The first entry that makes this a boss level of the area; null when it is none.
const AreaLevelBosses* FindBossOfLevel(const Area& area, AreaType kind, int level);

} // namespace Ravelnor::CurrentGame
