#pragma once

#include "framework/gamesystems/TimerInfo.h"
#include "framework/gamesystems/quests/Quest.h"

// The saved records of levelers and of their unlockables, which nest in one another. Flags are 1 or 0.

namespace Ravelnor::GameSystems {

struct LevelerBasePersistableData : Utilities::PersistableData {
    int CurrentLevel = 0;
    int IsActive = 0;
    int HasBeenActive = 0;
    std::string InactiveStatusDescription;
    std::optional<std::vector<TimerInfoPersistableData>> TimerInfo;
    std::optional<std::vector<StatPersistableData>> LevelUpCosts; ///< what was gathered toward the next level
    std::optional<std::vector<StatPersistableData>> Stats;        ///< the live amounts, such as HP and rage
    std::optional<std::vector<StatPersistableData>> GameStats;
    std::optional<std::vector<QuestPersistableData>> GameQuests;
    std::optional<StatPersistableData> PremiumCost;

    void Describe(Utilities::RecordMembers& members) override;
};

struct UnlockablePersistableData : Utilities::PersistableData {
    std::optional<std::vector<LevelerBasePersistableData>> Leveler;
    std::optional<std::vector<TimerInfoPersistableData>> TimerInfo;
    float InventoryCount = 0;
    int Unlocked = 0;
    int InUseType = 0;

    void Describe(Utilities::RecordMembers& members) override;
};

struct LevelerPersistableData : LevelerBasePersistableData {
    std::optional<std::vector<UnlockablePersistableData>> Unlockables;
    std::optional<std::vector<LevelerPersistableData>> PrestigeLevelers;

    void Describe(Utilities::RecordMembers& members) override;
};

} // namespace Ravelnor::GameSystems
