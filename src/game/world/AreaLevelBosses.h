#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

class TemplateBoss;

/// One boss entry of an area: who is met at a level, and with whom.
struct AreaLevelBosses {
    static constexpr int EveryLevel = -1;

    Ref<Leveler> Boss;       ///< a fixed, authored unit
    bool RandomBoss = false; ///< drawn from the templates
    Ref<CurrentGame::TemplateBoss> TemplateBoss;
    int Level = 0; ///< a level, a position in the boss cycle, or EveryLevel
    bool ShowName = false;
    bool BossAlone = false;
    std::vector<Ref<CurrentGame::TemplateBoss>> MiniBosses;

    /// In an entry that names a boss, a list that is not empty replaces the area's.
    std::vector<AttributeValue> AllowedRaces;
    std::vector<AttributeValue> AllowedClasses;

    /// Only such an entry makes a boss level.
    bool NamesBoss() const { return Boss || RandomBoss || TemplateBoss; }

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
