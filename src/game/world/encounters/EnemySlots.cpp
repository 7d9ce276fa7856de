/*
 * Decides where enemies stand in two steps: one layout is drawn for the whole encounter, then each
 * enemy gets a slot out of it. No state is kept here and the list of slots is not changed, so the
 * caller has to take out a used slot before it places the next enemy. Both steps can draw random
 * numbers, and leaving out a draw would shift the later results of a seed.
 */
#include "game/world/encounters/EnemySlots.h"

#include "framework/utilities/RandomNumberManager.h"
#include "game/Rules.h"
#include "game/battle/party/BattleSlot.h"

#include <algorithm>
#include <array>

namespace Ravelnor::CurrentGame {

namespace {

// Layouts with the same count and boss flag must stay next to each other in the table, because the
// draw steps on from the first of them. From three enemies up, a boss layout lists one slot fewer
// than its count, as the boss needs none.
struct Layout {
    int Enemies;
    bool HasBoss;
    std::array<int, MostEnemies> Slots; // filled up with None
};

// clang-format off
constexpr Layout Layouts[] = {
    {1, false, {5}},
    {2, false, {2, 3}}, {2, false, {5, 7}}, {2, false, {5, 8}},
    {3, false, {2, 3, 10}}, {3, false, {5, 7, 8}},
    {4, false, {2, 3, 7, 8}}, {4, false, {5, 6, 7, 8}}, {4, false, {5, 7, 8, 9}},
    {5, false, {2, 3, 7, 8, 6}}, {5, false, {2, 3, 7, 8, 9}}, {5, false, {1, 5, 4, 7, 8}},
    {6, false, {1, 2, 3, 4, 7, 8}}, {6, false, {6, 7, 8, 9, 2, 3}},
    {7, false, {1, 2, 3, 4, 6, 7, 8}}, {7, false, {1, 2, 3, 4, 7, 8, 9}}, {7, false, {6, 7, 8, 9, 1, 2, 3}},
    {7, false, {6, 7, 8, 9, 2, 3, 4}}, {7, false, {6, 7, 8, 9, 1, 5, 4}},
    {8, false, {1, 2, 3, 4, 6, 7, 8, 9}},

    {1, true, {10}},
    {2, true, {2, 3}},
    {3, true, {2, 3}},
    {4, true, {2, 3, 6}}, {4, true, {2, 3, 9}},
    {5, true, {6, 9, 2, 3}}, {5, true, {1, 2, 3, 4}}, {5, true, {1, 5, 4, 6}}, {5, true, {1, 5, 4, 9}},
    {6, true, {6, 9, 1, 2, 3}}, {6, true, {6, 9, 2, 3, 4}}, {6, true, {1, 2, 3, 4, 6}}, {6, true, {1, 2, 3, 4, 9}},
    {7, true, {1, 2, 3, 4, 6, 9}},
};
// clang-format on

} // namespace

std::vector<int> GetAvailableBattleSlots(int enemyCount, bool isBossLevel) {
    const auto fits = [&](const Layout& each) { return each.Enemies == enemyCount && each.HasBoss == isBossLevel; };
    const int choices = static_cast<int>(std::count_if(std::begin(Layouts), std::end(Layouts), fits));
    if (enemyCount == MostEnemies && isBossLevel)
        Log::LogWarning("WorldManager: getAvailableBattleSlots() - Can't have 8 enemies on boss level!!!");
    if (choices == 0)
        return {};

    // The fullest fields have one layout each and draw all the same; every later draw of a seed depends on that.
    const Layout* layout = std::find_if(std::begin(Layouts), std::end(Layouts), fits);
    // Range leaves out its upper bound: 3 choices draw 1 to 3, which steps on by 0 to 2.
    if (choices > 1 || enemyCount >= MostEnemiesWithBoss)
        layout += RandomNumberManager::Range(1, choices + 1) - 1;
    // Cuts off the filling. The layout of eight has none, so the search ends at the array's end
    // and all slots are returned.
    return {layout->Slots.begin(), std::find(layout->Slots.begin(), layout->Slots.end(), BattleSlot::None)};
}

int GetBestBattleSlot(bool isMelee, const std::vector<int>& availableSlots) {
    const int first = isMelee ? BattleSlot::EnemyFront1 : BattleSlot::EnemyBack1;
    const int last = isMelee ? BattleSlot::EnemyFrontCenter : BattleSlot::EnemyBackCenter;
    // Relies on the slot numbers of a row running without a gap from first to last.
    for (int slot = first; slot <= last; ++slot)
        if (std::find(availableSlots.begin(), availableSlots.end(), slot) != availableSlots.end())
            return slot;

    RandomNumberManager::Choose(availableSlots); // decides nothing, but keeps the order of a seed's draws
    return availableSlots.empty() ? BattleSlot::None : availableSlots.front();
}

} // namespace Ravelnor::CurrentGame
