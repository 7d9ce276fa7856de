/*
 * Turns a location's id into its kind by searching it for a marker, and a kind into the length of
 * its boss cycle, without keeping any state.
 */
#include "game/world/AreaType.h"

#include "game/world/constants/GameConstants.h"
#include <algorithm>

namespace Ravelnor::CurrentGame {

namespace {

// Tried from first to last; the order matters only for an id that contains two of them, since no
// marker is part of another.
constexpr std::pair<std::string_view, AreaType> Markers[] = {
    {"areas", AreaType::Stage}, {"aread", AreaType::Dungeon},       {"arear", AreaType::Raid},
    {"areapvp", AreaType::PvP}, {"areachall", AreaType::Challenge},
};

// Combat asks at every hit, so no lower-cased copy is made.
bool containsInAnyCase(std::string_view text, std::string_view lowerCasePart) {
    // The sum is the capital of a lower-case letter: for 'r', 114 - 97 + 65 = 82, which is 'R'.
    const auto same = [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; };
    return std::search(text.begin(), text.end(), lowerCasePart.begin(), lowerCasePart.end(), same) != text.end();
}

} // namespace

AreaType AreaTypeOf(std::string_view locationId) {
    for (const auto& [marker, type] : Markers)
        if (containsInAnyCase(locationId, marker))
            return type;
    return AreaType::Null;
}

int LevelsPerArea(AreaType type) {
    switch (type) {
    case AreaType::Stage: return GameConstants::LevelsPerAreaStage;
    case AreaType::Dungeon: return GameConstants::LevelsPerAreaDungeon;
    case AreaType::Raid: return GameConstants::LevelsPerAreaRaid;
    case AreaType::Challenge: return GameConstants::LevelsPerAreaChallengeDungeon;
    // PvP and Null end here, so check for 0 before dividing by the result.
    default: return 0;
    }
}

} // namespace Ravelnor::CurrentGame
