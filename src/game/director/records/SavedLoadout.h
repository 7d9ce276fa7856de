#pragma once

#include "framework/utilities/RecordMembers.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

struct SavedLoadoutHeroInfo {
    std::string HeroId;
    int Rank = 0;
    int BattleSlot = 0; ///< 0: chosen when the loadout is applied

    void Describe(RecordMembers& members) { members.UnlessEmpty("1", HeroId)("2", Rank)("3", BattleSlot); }
};

/// A named set-up of the party: who stands where at which rank, and which items are equipped.
struct SavedLoadout {
    /// The player's own; and the party that waits on the stages while another is in a dungeon, raid or challenge.
    static constexpr const char* ManualId = "manual";
    static constexpr const char* StagingId = "staging";

    std::optional<std::string> Id; ///< an old or damaged save may lack it
    std::vector<SavedLoadoutHeroInfo> HeroInfo;
    /// Absent leaves the equipment as it is; empty takes everything off.
    std::optional<std::vector<std::string>> EquippedItemIds;

    void Describe(RecordMembers& members) { members("0", Id)("1", HeroInfo)("2", EquippedItemIds); }
};

} // namespace Ravelnor::CurrentGame
