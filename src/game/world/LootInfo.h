#pragma once

#include "framework/gamesystems/stats/StatCode.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// A unique item of a world, and where in that world it can drop.
struct SpecialItemInfo {
    Ref<Leveler> Item;
    int LevelMin = 0;
    int LevelMax = 0; ///< 0 leaves the range open
    int Rank = 0;     ///< above 0, the world's rank decides in place of its level

    void Describe(Fields& fields);
};

/// What a world drops that others do not.
struct LootInfo {
    StatCode CoinType = StatCode::Null; ///< Null for no coins
    std::vector<SpecialItemInfo> SpecialItems;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
