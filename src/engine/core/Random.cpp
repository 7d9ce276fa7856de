/*
 * Turns fractions from 0 to 1 into the values that callers ask for. Value, Range and RangeFloat go
 * through nextFraction, which uses up scripted fractions before it advances the seeded generator.
 */
#include "engine/core/Random.h"

#include "engine/core/Runtime.h"

#include <algorithm>

namespace Ravelnor::Engine {

Random& Random::Current() {
    return Runtime::Current().Chance;
}

float Random::Value() {
    return static_cast<float>(nextFraction());
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    // Taken in 64 bits, because the distance between two ints can exceed an int.
    const std::int64_t span = std::int64_t{max} - min;
    const auto offset = static_cast<std::int64_t>(nextFraction() * static_cast<double>(span));
    // A fraction of exactly 1 would reach max: Range(0, 3) then has offset 3, which is cut to 2.
    return static_cast<int>(min + std::min(offset, span - 1));
}

float Random::RangeFloat(float min, float max) {
    return static_cast<float>(min + (double{max} - min) * nextFraction());
}

void Random::Script(const std::vector<float>& fractions) {
    // Draws are taken from the back, so fractions go in reversed and in front of those still
    // waiting: after {a, b}, adding {c} stores c, b, a.
    scripted.insert(scripted.begin(), fractions.rbegin(), fractions.rend());
}

double Random::nextFraction() {
    ++draws;
    if (!scripted.empty()) {
        const float fraction = scripted.back();
        scripted.pop_back();
        return fraction;
    }
    // SplitMix64
    std::uint64_t bits = state += 0x9e3779b97f4a7c15;
    bits = (bits ^ bits >> 30) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ bits >> 27) * 0x94d049bb133111eb;
    bits ^= bits >> 31;
    // Dividing the upper 32 bits by their largest value makes both 0 and 1 possible.
    return static_cast<double>(bits >> 32) / 0xffffffff;
}

} // namespace Ravelnor::Engine
