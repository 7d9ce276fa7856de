/*
 * Pairs the loot settings and their special items with the text keys that a Fields visitor
 * receives.
 */
#include "game/world/LootInfo.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"

namespace Ravelnor::CurrentGame {

void SpecialItemInfo::Describe(Fields& fields) {
    // The item alone goes through Required; its level limits and rank do not.
    fields.Required("item", Item)("levelMin", LevelMin)("levelMax", LevelMax)("rank", Rank);
}

void LootInfo::Describe(Fields& fields) {
    fields("coinType", CoinType)("specialItems", SpecialItems);
}

} // namespace Ravelnor::CurrentGame
