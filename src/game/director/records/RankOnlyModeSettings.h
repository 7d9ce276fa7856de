#pragma once

#include "framework/utilities/RecordMembers.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// What a hero was before it entered a place where only ranks count, and will be again afterwards.
struct RankOnlyModeSettings {
    std::string HeroId;
    int Level = 0;
    std::vector<std::string> UnlockedUnlockableIds;

    void Describe(RecordMembers& members) { members.UnlessEmpty("0", HeroId)("1", Level)("2", UnlockedUnlockableIds); }
};

} // namespace Ravelnor::CurrentGame
