/*
 * Decides what a defeated enemy may leave, and turns amounts into a number of pickups and a value
 * for each. The permissions come from the area and the world's progress; the rolls do not consult
 * them, so that is up to the caller. Coins, gems and payments all end in split, which rounds up,
 * so the pickups together can be worth more than the amount.
 */
#include "game/battle/loot/LootRules.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/world/World.h"
#include "game/world/constants/GameConstants.h"

#include <cmath>

namespace Ravelnor::CurrentGame::LootRules {

namespace {

constexpr int UniqueItemsPerDungeonRun = 2;
constexpr int FewestCoins = 3;
constexpr int TooManyCoins = 5; // the draw stops below it, so an enemy leaves 3 or 4 piles
constexpr double EarlyBossCoinMultiple = 1.5;
constexpr double EarlyBossBelowRenewals = 3;
constexpr int MostPickupsOfPayment = 25;

struct GemRange {
    double FromTrueDeaths;
    int Min;
    int Max;
};
constexpr GemRange FewestGems{5, 3, 6};
constexpr GemRange MostGems{0, GameConstants::GemsPerBossMin, GameConstants::GemsPerBossMax};
// Searched from the top, so the highest threshold must stay first: 4 true deaths miss 5, match 3
// and give 5 to 10 gems. Fewer than 1 match no row and get MostGems.
constexpr GemRange GemRanges[] = {FewestGems, {3, 5, 10}, {1, 8, 16}};

constexpr std::array<std::string_view, 7> ChestIds{"chest_01", "chest_02", "chest_03", "chest_04",
                                                   "chest_05", "chest_06", "chest_07"};

LootSplit split(double amount, int pickups) {
    // 10 in 3 pickups makes 4 each, 12 in all. A count of 0 gives a default split instead of a
    // division by zero.
    return pickups > 0 ? LootSplit{pickups, std::ceil(amount / pickups)} : LootSplit{};
}

GemRange gemRangeFor(AreaType areaType, double trueDeaths) {
    if (areaType == AreaType::Raid)
        return FewestGems;
    if (areaType == AreaType::Stage || areaType == AreaType::Dungeon)
        for (const GemRange& range : GemRanges)
            if (trueDeaths >= range.FromTrueDeaths)
                return range;
    return MostGems;
}

} // namespace

LootPermissions ShouldSpawnItemAndGemsAndChests(const World& world, AreaType areaType, int uniqueItemsGainedThisRun) {
    const bool inChallenge = areaType == AreaType::Challenge;
    const bool isFirstDefeat = !inChallenge && ToInt(world.HighestBossLevel().Value()) < world.Level->CurrentLevel;

    LootPermissions permissions;
    permissions.SpawnGems = isFirstDefeat;
    permissions.SpawnItems = isFirstDefeat;
    permissions.GuardianXp = isFirstDefeat;
    permissions.SpawnChests = inChallenge;
    permissions.SpawnSpecialItems =
        areaType != AreaType::Dungeon || uniqueItemsGainedThisRun < UniqueItemsPerDungeonRun;
    return permissions;
}

LootSplit RollCoins(double levelValue, int enemyCount, double bonus, bool isBoss, double renewals) {
    // The early boss's flat amount leaves out both enemy count and bonus. Otherwise the share is
    // rounded up before the bonus: 10 among 3 enemies is 4, and a bonus of 1.5 makes it 6.
    const double total = isBoss && renewals > 0 && renewals < EarlyBossBelowRenewals
                             ? std::ceil(levelValue * EarlyBossCoinMultiple)
                             : std::ceil(levelValue / std::max(1, enemyCount)) * bonus;
    return split(total, RandomNumberManager::Range(FewestCoins, TooManyCoins));
}

LootSplit RollGems(AreaType areaType, double trueDeaths) {
    const GemRange range = gemRangeFor(areaType, trueDeaths);
    // The upper end of Range is exclusive, hence the + 1. A roll of 7 gems makes 4 pickups of 2,
    // which pay 8.
    const int gems = RandomNumberManager::Range(range.Min, range.Max + 1);
    return split(gems, (gems + 1) / 2);
}

LootSplit SplitPayment(double amount) {
    // Compared before it is cast, because an amount may be far beyond any count of pickups.
    return split(amount, amount >= MostPickupsOfPayment ? MostPickupsOfPayment : ToInt(std::trunc(amount)));
}

std::string_view ChestIdFor(int level) {
    return level >= 1 && level <= Count(ChestIds) ? At(ChestIds, level - 1) : std::string_view();
}

} // namespace Ravelnor::CurrentGame::LootRules
