#pragma once

#include <vector>

// Where the enemies of an encounter stand. A boss has its own place and takes no part in this.

namespace Ravelnor::CurrentGame {

constexpr int MostEnemies = 8;
constexpr int MostEnemiesWithBoss = 7;

/// Draws one of the layouts for this many enemies, the boss included. Empty for a count that has none.
std::vector<int> GetAvailableBattleSlots(int enemyCount, bool isBossLevel);

/// The lowest free slot of the enemy's own row, or else the first of the list. None from an empty list.
int GetBestBattleSlot(bool isMelee, const std::vector<int>& availableSlots);

} // namespace Ravelnor::CurrentGame
