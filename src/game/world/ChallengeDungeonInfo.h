#pragma once

#include "framework/utilities/RecordMembers.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// A record that saves may hold and that no rule reads. The director writes back what it loaded.
struct ChallengeDungeonInfo {
    int Difficulty = 0;
    int CurrentChallenge = 0;
    int CurrentChallengeAttempts = 0;
    int Resets = 0;
    int ChangeTimes = 0;
    DateTime LastTimeGenerated;
    int GeneratedBossIndex = 0;
    std::optional<std::vector<int>> GeneratedEnemyIndexes;
    std::optional<std::vector<int>> GeneratedItemIndexes;

    void Describe(RecordMembers& members) {
        members("0", Difficulty)("1", CurrentChallenge)("2", CurrentChallengeAttempts)("3", Resets)("4", ChangeTimes);
        members("5", LastTimeGenerated)("6", GeneratedBossIndex)("7", GeneratedEnemyIndexes)("8", GeneratedItemIndexes);
    }
};

} // namespace Ravelnor::CurrentGame
