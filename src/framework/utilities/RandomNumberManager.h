#pragma once

#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::Utilities {

/// The game's draws from the one random source. An authored seed makes every run draw the same numbers.
/// Drawing needs no instance.
class RandomNumberManager : public MonoSingleton<RandomNumberManager> {
public:
    int Seed = 0; ///< 0 leaves the seeding to the host

    void Describe(Fields& fields) override;
    void Init() override;

    /// From min up to but excluding max.
    static int Range(int min, int max) { return Random::Current().Range(min, max); }

    /// From min to max, both included.
    static float RangeFloat(float min, float max) { return Random::Current().RangeFloat(min, max); }

    /// Picks one of the chances, each a fraction of 1, and gives its value, not its position; 0 when the draw falls
    /// beyond them all. Entries that the caller must tell apart have to differ.
    static double Choose(const std::vector<double>& percentChance);
    static double Choose(std::initializer_list<double> percentChance) { return Choose(std::vector(percentChance)); }
    static int Choose(const std::vector<int>& percentChance);
};

} // namespace Ravelnor::Utilities
