/*
 * Answers two questions from the arguments alone, storing nothing: which raid the UTC clock has
 * open and for how long, and at what level a raid starts for its stars and rank.
 */
#include "game/world/RaidRules.h"

#include "game/world/constants/GameConstants.h"
#include "game/world/constants/GameIdentifiers.h"
#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

using Raids = GameIdentifiers::Raids;

constexpr std::array Schedule{
    Raids::Stars_1_BonesOfTheDead, Raids::Stars_2_AlteredStone,  Raids::Stars_3_CavesOfDecay,
    Raids::Stars_1_PitsOfDespair,  Raids::Stars_2_EternalPlague, Raids::Stars_3_MinesOfOcternity,
};
constexpr int WindowHours = 2;
constexpr int SecondsPerHour = 3600;

constexpr int LevelsPerRank = 10;
constexpr int RanksPerTier = 10;
constexpr double TierGrowth = 1.5;
constexpr double MaxBaseLevel = 1'000'000'000; // leaves room in an int for the level that is added to it

// Rank steps 0 to 9 add 10 levels each; step 10 is tier 1 and adds 10 * 1.5^2 = 22.5, cut to 22.
double levelsAddedByRank(int ranksBelow) {
    const int tier = ranksBelow / RanksPerTier;
    return tier == 0 ? LevelsPerRank : std::trunc(LevelsPerRank * std::pow(TierGrowth, tier + 1));
}

} // namespace

RaidWindow RaidWindowAt(DateTime utc) {
    const int window = utc.Hour() / WindowHours;
    const DateTime end = utc.Date().AddSeconds((window + 1) * WindowHours * SecondsPerHour);
    return {At(Schedule, window % Count(Schedule)), ToInt(end.SecondsSince(utc))};
}

// Rank 1 is the bare base, 175 for 1 star; rank 2 runs steps 0 and 1, giving 195. The cap ends the
// loop early for huge ranks.
int RaidBaseLevel(int stars, int rank) {
    double level = At(GameConstants::RaidBaseLevelForCostsStars, stars - 1);
    if (rank > 1)
        for (int ranksBelow = 0; ranksBelow < rank && level < MaxBaseLevel; ++ranksBelow)
            level += levelsAddedByRank(ranksBelow);
    return ToInt(std::min(level, MaxBaseLevel));
}

} // namespace Ravelnor::CurrentGame
