/*
 * Turns a level into a number of enemies and a budget of stars, then deals that budget out one
 * enemy at a time. The caller keeps the running totals, so it must take off what one call returned
 * before it makes the next. Dealing can draw random numbers, so the order of calls matters to a
 * seed.
 */
#include "game/world/encounters/EnemyNumbers.h"

#include "framework/utilities/RandomNumberManager.h"

#include <algorithm>
#include <array>

namespace Ravelnor::CurrentGame {

namespace {

constexpr std::array EnemiesByPosition{4, 2, 2, 3, 3, 5, 3, 4, 4, 5};
constexpr std::array StarChances{0.5f, 0.3f, 0.15f, 0.05f}; // from no stars up
constexpr int MostDrawnStars = 3;

int drawStars() {
    const double landedOn = RandomNumberManager::Choose(std::vector<double>(StarChances.begin(), StarChances.end()));
    // The draw yields the chance itself, whose index is the number of stars: 0.15 gives 2. This
    // needs all chances to differ.
    const auto found = std::find(StarChances.begin(), StarChances.end(), landedOn);
    return found == StarChances.end() ? 0 : static_cast<int>(found - StarChances.begin());
}

} // namespace

int PositionInCycle(AreaType areaType, int level) {
    const int cycle = LevelsPerArea(areaType);
    return cycle > 0 ? level % cycle : level;
}

int GetEnemyCount(AreaType areaType, int currentLevel) {
    // In a cycle of 10, level 20 is at position 0: 4 enemies, 5 in a dungeon, 6 in a raid.
    const int position = PositionInCycle(areaType, currentLevel);
    const int usual = position >= 0 && position < Count(EnemiesByPosition) ? EnemiesByPosition[position] : 0;
    return usual + (areaType == AreaType::Dungeon ? 1 : areaType == AreaType::Raid ? 2 : 0);
}

int GetTotalAvailableStars(AreaType areaType, int enemyCount) {
    switch (areaType) {
    case AreaType::Stage: return enemyCount - 1;
    case AreaType::Dungeon: return 2 * enemyCount;
    case AreaType::Raid: return 3 * enemyCount;
    default: return 0;
    }
}

int GetStarsForEnemy(int availableStars, int countEnemiesLeftToSpawn) {
    if (availableStars != 0) {
        // The enemies left must not be zero while there are stars.
        if (availableStars / countEnemiesLeftToSpawn >= MostDrawnStars)
            return MostDrawnStars;
        if (countEnemiesLeftToSpawn == 1)
            return availableStars;
        if (availableStars == 1 && RandomNumberManager::Range(0, 2) == 1)
            return 1;
    }
    // With 5 stars for 3 enemies, 5 % 3 makes 2 the least this one gets.
    const int fewest = availableStars > countEnemiesLeftToSpawn ? availableStars % MostDrawnStars : 0;
    const int drawn = drawStars();
    return drawn > availableStars ? availableStars : std::max(drawn, fewest);
}

} // namespace Ravelnor::CurrentGame
