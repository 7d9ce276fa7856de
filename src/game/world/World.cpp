/*
 * Finds the areas of a world and picks the one for a given level, and looks up the world's
 * progress in its level leveler. Initialize has to run before AreaAt, which reads the list it
 * fills. The statistics are searched for anew on each call, so no reference to them is kept here.
 */
#include "game/world/World.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/world/Area.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

void ImmunitiesLevelRange::Describe(Fields& fields) {
    fields("immunities", Immunities)("levelMin", LevelMin)("levelMax", LevelMax);
}

void World::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields.Required("level", Level)("description", Description)("costToEnter", CostToEnter)("sortRank", SortRank);
    fields("lootInfo", LootInfo)("immunitiesLevelRange", ImmunitiesLevelRange)("attributes", Attributes);
}

void World::Initialize() {
    if (IsInitialized)
        return;
    Level->Initialize();
    Areas = Owner().GetAll<Area>();
    if (Areas.empty()) {
        Areas = Owner().GetAllInChildren<Area>();
        // The sort is stable, so areas of equal rank keep the order in which they were found.
        std::stable_sort(Areas.begin(), Areas.end(), [](auto a, auto b) { return a->SortRank < b->SortRank; });
    }
    IsInitialized = true;
}

int World::GetStarsFromAttributes() const {
    return StarsOf(Attributes);
}

// The first area whose range holds the level wins. Otherwise the repeating areas take turns,
// counted after the levels of the fixed areas already passed. With two repeating areas of 10
// levels and none passed, round is 20: level 11 gives position 10, the second area, and level 21
// gives 0, the first again. Without repeating areas the last area serves.
Area& World::AreaAt(int level, int levelsPerArea) const {
    std::vector<Area*> repeating;
    int levelsPassed = 0;
    for (const Ref<Area>& area : Areas) {
        if (area->LevelRangeMin <= level && level <= area->LevelRangeMax)
            return *area;
        if (area->IsRepeating())
            repeating.push_back(area.Get());
        else if (area->LevelRangeMax < level)
            levelsPassed += area->LevelRangeMax - area->LevelRangeMin + 1;
    }
    const int round = Count(repeating) * levelsPerArea;
    if (round == 0)
        return *At(Areas, Count(Areas) - 1);
    // C++ remainders take the sign of the dividend, so round is added to keep the position from
    // being negative.
    const int position = ((level - levelsPassed - 1) % round + round) % round;
    return *At(repeating, position / levelsPerArea);
}

Leveler& World::Rank() const {
    return *At(Level->PrestigeLevelers, 0);
}

Stat& World::HighestLevel() const {
    // The untagged one: the tagged one is the record of bosses.
    const StatList& stats = Level->GameStats;
    const auto found = std::find_if(stats.begin(), stats.end(), [](const Ref<Stat>& stat) {
        return stat->Code() == StatCode::HighestLevelReached && stat->Attributes.empty();
    });
    return *At(stats, found - stats.begin());
}

Stat& World::HighestBossLevel() const {
    return Require(FindStat(Level->GameStats, StatCode::HighestLevelReached, AttributeValue::ObjectType_Boss));
}

Stat& World::Kills() const {
    return Require(FindStat(Level->GameStats, StatCode::Kills));
}

Stat& World::TimesDrawn() const {
    return Require(FindStat(Level->GameStats, StatCode::Total));
}

} // namespace Ravelnor::CurrentGame
