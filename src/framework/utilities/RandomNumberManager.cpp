/*
 * Seeds the shared random source from an authored value and makes weighted picks from it.
 */
#include "framework/utilities/RandomNumberManager.h"

#include "engine/scene/Fields.h"

namespace Ravelnor::Utilities {

void RandomNumberManager::Describe(Fields& fields) {
    MonoSingleton::Describe(fields);
    fields("seed", Seed);
}

void RandomNumberManager::Init() {
    if (Seed != 0)
        Random::Current().Seed(static_cast<std::uint64_t>(Seed));
}

double RandomNumberManager::Choose(const std::vector<double>& percentChance) {
    double draw = Random::Current().Value();
    for (const double chance : percentChance) {
        if (draw < chance)
            return chance;
        // Shifts the draw into the next chance's share: with chances 0.2 and 0.5, a draw of 0.6
        // becomes 0.4, which gives 0.5.
        draw -= chance;
    }
    return 0;
}

int RandomNumberManager::Choose(const std::vector<int>& percentChance) {
    return ToInt(Choose(std::vector<double>(percentChance.begin(), percentChance.end())));
}

} // namespace Ravelnor::Utilities
