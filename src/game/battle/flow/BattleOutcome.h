#pragma once

#include "game/world/AreaType.h"

#include <optional>

namespace Ravelnor::CurrentGame {

/// What happens between the last blow and the report of the result, in seconds of game time.
struct EndPacing {
    std::optional<float> WalkOffAfter; ///< from the last blow
    std::optional<float> PortalAfter;  ///< from the walk-off, if there is one; it may be negative, for at once
    float TimeDelayNextBattle = 0;     ///< likewise
};

/// How a battle ended and where, which is all that the pause after it depends on.
struct BattleOutcome {
    bool Won = false;
    CurrentGame::AreaType AreaType = CurrentGame::AreaType::Stage;
    int Level = 1;
    int MaxLevels = 0;
    bool IsBossLevel = false;
    bool ItemSpawned = false;

    /// Every battle of the challenge dungeon counts as a boss fight.
    bool BeatBoss() const { return Won && (IsBossLevel || AreaType == CurrentGame::AreaType::Challenge); }

    EndPacing Pacing() const;
};

} // namespace Ravelnor::CurrentGame
