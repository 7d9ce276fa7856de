#pragma once

#include "framework/gamesystems/stats/Attribute.h"
#include "framework/utilities/PersistableObject.h"
#include "game/world/AreaType.h"
#include "game/world/LootInfo.h"

namespace Ravelnor::CurrentGame {

class Area;

/// What enemies are immune to while their world's level lies in a range, both ends included.
struct ImmunitiesLevelRange {
    std::vector<AttributeValue> Immunities;
    int LevelMin = 0;
    int LevelMax = 0;

    void Describe(Fields& fields);
};

/// A place to fight in: the main world of endless stages, a dungeon, a raid or a challenge dungeon.
///
/// All its progress is in its level leveler, which has the same Id and which the world manager saves. Its display name
/// is its ReferenceName.
class World : public PersistableObject {
public:
    Ref<Leveler> Level;
    std::string Description;
    double CostToEnter = 0; ///< in portal coins
    int SortRank = 0;
    CurrentGame::LootInfo LootInfo;
    std::vector<CurrentGame::ImmunitiesLevelRange> ImmunitiesLevelRange;
    AttributeList Attributes;

    /// From Initialize on: the areas on the world's own object or, without any, its active children's by sort rank.
    std::vector<Ref<Area>> Areas;

    void Describe(Fields& fields) override;
    void Initialize() override;

    /// The star rating, 0 to 6. Of several star tags the lowest counts.
    int GetStarsFromAttributes() const;

    /// The area that holds a level, where repeating areas take turns of this many levels.
    Area& AreaAt(int level, int levelsPerArea) const;

    /// A raid's rank.
    Leveler& Rank() const;

    // The world's own statistics. Asking for one that the content does not give it throws.
    /// The highest level reached: the stage of the main world, or the level of a dungeon, raid or challenge.
    Stat& HighestLevel() const;
    Stat& HighestBossLevel() const;
    Stat& Kills() const;
    Stat& TimesDrawn() const;
};

} // namespace Ravelnor::CurrentGame
