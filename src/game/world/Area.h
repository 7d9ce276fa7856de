#pragma once

#include "game/world/AreaLevelBosses.h"
#include "game/world/ExtraAbilities.h"

namespace Ravelnor::CurrentGame {

class Background;

/// A stretch of a world's levels, with its backdrop and all that its encounters are made from.
class Area : public Component {
public:
    std::string AreaName;
    Ref<CurrentGame::Background> Background; ///< the template; the world manager shows a copy
    int SortRank = 0;

    /// Both are included. Areas with a maximum of 0 take turns beyond all the others, one boss cycle each.
    int LevelRangeMin = 0;
    int LevelRangeMax = 0;

    int MobCountMin = 0;
    int MobCountMax = 0;

    /// Enemy attacks of the theme's damage type are multiplied: everywhere, or in a raid from the minimum rank on.
    AttributeValue DamageTypeTheme = AttributeValue::Null;
    double ThemeDamageMultiple = 0;
    int ThemeMultipleMinRank = 0;

    AttributeValue ThemeFaction = AttributeValue::Null; ///< given to every unit
    std::vector<ExtraAbilities> ThemeExtraAbilities;    ///< given to bosses
    std::vector<Ref<Leveler>> EquippedItems;            ///< the gear of a challenge's enemies
    std::vector<CurrentGame::AreaLevelBosses> AreaLevelBosses;
    std::vector<AttributeValue> EnemyRaces;
    std::vector<AttributeValue> EnemyClasses;
    std::vector<AttributeValue> RequiredImmunities;

    bool IsRepeating() const { return LevelRangeMax == 0; }

    void Describe(Fields& fields) override;
};

} // namespace Ravelnor::CurrentGame
