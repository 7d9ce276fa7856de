#pragma once

#include "game/battle/loot/Loot.h"
#include "game/world/AreaType.h"

namespace Ravelnor::CurrentGame {
class World;
}

/// How much an enemy leaves, and in how many pickups. Which item a boss drops is up to ItemDrops.
namespace Ravelnor::CurrentGame::LootRules {

/// Gems, regular items and guardian experience are for a boss's first defeat.
LootPermissions ShouldSpawnItemAndGemsAndChests(const World& world, AreaType areaType, int uniqueItemsGainedThisRun);

/// One enemy's share of its level's coins, times the bonus. After the first two renewals, a boss pays a flat amount
/// instead.
LootSplit RollCoins(double levelValue, int enemyCount, double bonus, bool isBoss, double renewals);

/// A boss's gems, which grow fewer with every few true deaths.
LootSplit RollGems(AreaType areaType, double trueDeaths);

/// An amount that is paid from outside the battle. Less than 1 pays nothing.
LootSplit SplitPayment(double amount);

/// The id of the chest for a level of the challenge dungeon; empty for a level that has none.
std::string_view ChestIdFor(int level);

} // namespace Ravelnor::CurrentGame::LootRules
