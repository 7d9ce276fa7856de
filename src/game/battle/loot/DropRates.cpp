/*
 * Works out the drop rates for one area type, tier and level, all in the constructor. The tier
 * selects the chances by stars, and the area type selects the base level that each number of stars
 * asks for. Depth then sets a multiple, and at most one milestone raises it further. The milestone
 * comes last because it changes values that the earlier steps have set.
 */
#include "game/battle/loot/DropRates.h"

#include <algorithm>
#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

// Both rows are indexed by stars, starting at 0: in the first tier row, a regular item of 3 stars
// has 0.05.
struct TierRates {
    DropRates::ByStars<float> Regular;
    DropRates::ByStars<float> Special;
};

/// By tier. The first row also serves any tier that has none.
constexpr std::array<TierRates, 7> RatesByTier{{
    {{1, 0.15f, 0.1f, 0.05f, 0.025f, 0.01f, 0.005f}, {1, 0.1f, 0.06f, 0.04f, 0.02f, 0.015f, 0.01f}},
    {{1, 1, 0.2f, 0.15f, 0.1f, 0.03f, 0.01f}, {1, 0.1f, 0.05f, 0.02f, 0.01f, 0.005f, 0.0025f}},
    {{1, 1, 0.33f, 0.25f, 0.125f, 0.04f, 0.02f}, {1, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f, 0.04f}},
    {{1, 1, 0.5f, 0.25f, 0.125f, 0.06f, 0.03f}, {1, 0.3f, 0.2f, 0.1f, 0.05f, 0.02f, 0.01f}},
    {{1, 1, 1, 0.5f, 0.25f, 0.125f, 0.06f}, {1, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f, 0.02f}},
    {{1, 1, 1, 1, 0.5f, 0.25f, 0.125f}, {1, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.05f}},
    {{1, 1, 1, 1, 0.75f, 0.5f, 0.25f}, {1, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f}},
}};

// On stages, 4 stars and more ask for a base level of 100000, until a milestone that opens them
// replaces it with 1.
constexpr DropRates::ByStars<int> MinLevelsOnStages{0, 0, 100, 200, 100000, 100000, 100000};
constexpr DropRates::ByStars<int> MinLevelsInDungeons{0, 0, 100, 200, 350, 750, 1000};
constexpr DropRates::ByStars<int> MinLevelsInRaids{0, 0, 1, 1, 1, 1, 1};

constexpr float GrowthPerDepth = 1.1f;
constexpr int LevelsPerDepth = 100;
constexpr double DungeonMultiple = 1.5;

/// A level at which items drop more often.
struct Milestone {
    enum class Match { Exactly, ExactlyOnStage, Multiple, MultipleAbove1000 };
    Match When;
    int Level;
    double Multiple;
    int OpensStarsUpTo = 0; ///< from 4 stars up to this many, whatever the base level

    bool Matches(AreaType areaType, int level) const {
        switch (When) {
        case Match::Exactly: return level == Level;
        case Match::ExactlyOnStage: return level == Level && areaType == AreaType::Stage;
        case Match::MultipleAbove1000: return level % Level == 0 && level > 1000;
        default: return level % Level == 0;
        }
    }
};
// A milestone that leaves OpensStarsUpTo at 0 opens nothing, because the loop over the stars
// starts here.
constexpr int FewestStarsOpened = 4;

/// The first that matches counts.
constexpr Milestone Milestones[] = {
    {Milestone::Match::Exactly, 5000, 20, 5},
    {Milestone::Match::Exactly, 4000, 16, 5},
    {Milestone::Match::Exactly, 3000, 14, 5},
    {Milestone::Match::Exactly, 2000, 12, 4},
    {Milestone::Match::ExactlyOnStage, 150, 50},
    {Milestone::Match::Multiple, 1000, 10, 4},
    {Milestone::Match::MultipleAbove1000, 500, 8, 5},
    {Milestone::Match::Multiple, 500, 8, 4},
    {Milestone::Match::Multiple, 250, 6},
    {Milestone::Match::Multiple, 100, 4},
    {Milestone::Match::Multiple, 50, 1.25},
};

double depthFactor(AreaType areaType, int baseLevel) {
    // Raids ignore depth altogether.
    if (areaType == AreaType::Raid)
        return 1;
    // The integer division makes growth go in steps of 100 levels. Base level 99 gives 1, and 250
    // gives 1.1 squared, or 1.21, which a dungeon turns into 1.815.
    const double growth = std::pow(static_cast<double>(GrowthPerDepth), baseLevel / LevelsPerDepth);
    return areaType == AreaType::Dungeon ? growth * DungeonMultiple : growth;
}

DropRates::ByStars<int> minLevelsFor(AreaType areaType) {
    if (areaType == AreaType::Stage)
        return MinLevelsOnStages;
    // Challenge shares the raid table; whatever is neither of these nor a stage uses the dungeon
    // one.
    return areaType == AreaType::Raid || areaType == AreaType::Challenge ? MinLevelsInRaids : MinLevelsInDungeons;
}

} // namespace

DropRates::DropRates(AreaType areaType, int tier, int level, int baseLevel)
    : BaseLevelMultiple(depthFactor(areaType, baseLevel)), MinLevelForStars(minLevelsFor(areaType)) {
    // Tiers 1 to 6 have rows of their own, while 0, negative and larger tiers fall back to row 0.
    const TierRates& rates = At(RatesByTier, tier > 0 && tier < Count(RatesByTier) ? tier : 0);
    std::copy(rates.Regular.begin(), rates.Regular.end(), Regular.begin());
    std::copy(rates.Special.begin(), rates.Special.end(), Special.begin());

    for (const Milestone& milestone : Milestones) {
        if (!milestone.Matches(areaType, level))
            continue;
        // A dungeon with a factor of 1.815 at level 1000 ends at 18.15, and its 4-star minimum
        // drops from 350 to 1.
        BaseLevelMultiple *= milestone.Multiple;
        for (int stars = FewestStarsOpened; stars <= milestone.OpensStarsUpTo; ++stars)
            At(MinLevelForStars, stars) = 1;
        // Multiples do not add up, so the narrower rows have to stand first. Level 5000 gets 20
        // and not also the 10 for thousands; level 1500 gets 8 and opens 5 stars, where level 500
        // opens only 4.
        break;
    }
}

} // namespace Ravelnor::CurrentGame
