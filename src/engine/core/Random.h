#pragma once

#include <cstdint>
#include <vector>

namespace Ravelnor::Engine {

/// A source of random numbers that gives the same sequence for a seed on every compiler.
/// The game draws from one, Random::Current(); tests can script what it draws next.
class Random {
public:
    explicit Random(std::uint64_t seed) : state(seed) {}

    /// The running game's source.
    static Random& Current();

    void Seed(std::uint64_t seed) { state = seed; }

    /// From 0 to 1, both possible.
    float Value();

    /// From min up to but excluding max. Gives min, without a draw, when max <= min.
    int Range(int min, int max);

    /// From min to max, both possible, whichever is the larger.
    float RangeFloat(float min, float max);

    /// Fixes the next draws, each as a fraction of its range. Afterwards the sequence goes on where it was.
    void Script(const std::vector<float>& fractions);

    /// How many draws were made so far.
    std::uint64_t Draws() const { return draws; }

private:
    double nextFraction();

    std::uint64_t state;
    std::uint64_t draws = 0;
    std::vector<float> scripted; // the next one last
};

} // namespace Ravelnor::Engine
