#pragma once

#include "game/world/AreaType.h"

#include <array>

namespace Ravelnor::CurrentGame {

/// The chance that a boss drops an item of each star count, at one level of one world. The counts are tried from the
/// most stars down, so a chance is that of the attempt being made good, once it is reached.
struct DropRates {
    static constexpr int MaxStars = 6;
    template <class T>
    using ByStars = std::array<T, MaxStars + 1>;

    /// The tier is the world's stars. The base level is the level plus the head start of the world's curve.
    DropRates(AreaType areaType, int tier, int level, int baseLevel);

    ByStars<double> Regular{};
    ByStars<double> Special{};

    /// Multiplies the regular rates: they grow with depth, and leap at milestone levels.
    double BaseLevelMultiple = 1;

    /// The base level from which each star count can drop at all.
    ByStars<int> MinLevelForStars{};
};

} // namespace Ravelnor::CurrentGame
