#pragma once

#include "game/world/AreaType.h"

// How many enemies a level brings, and how its budget of stars is shared among them.

namespace Ravelnor::CurrentGame {

/// Where a level lies in its boss cycle: 0 for the last. A kind of location without a cycle just counts on.
int PositionInCycle(AreaType areaType, int level);

int GetEnemyCount(AreaType areaType, int currentLevel);
int GetTotalAvailableStars(AreaType areaType, int enemyCount);

/// The count includes the enemy that is being made.
int GetStarsForEnemy(int availableStars, int countEnemiesLeftToSpawn);

} // namespace Ravelnor::CurrentGame
