#pragma once

#include "framework/gamesystems/stats/Stat.h"

namespace Ravelnor::GameSystems {

class Leveler;
class LevelerBase;

struct QuestLevelPersistableData : Utilities::PersistableData {
    int Claimed = 0;
    int IsComplete = 0;
    double CurrentStatAmount = 0;

    void Describe(Utilities::RecordMembers& members) override;
};

/// One goal of a quest, with its reward: an amount of one stat to reach, or a set of levelers to own.
class QuestLevel : public Utilities::PersistableObject {
public:
    std::string Description;
    bool Claimed = false;
    bool IsComplete = false;
    const Sprite* Icon = nullptr;

    std::vector<Ref<Leveler>> TrackingLevelers; ///< the goal when there is no required amount
    Ref<Stat> TrackingStat;
    double RequiredStatAmount = 0;
    double CurrentStatAmount = 0;

    StatTypeRef RewardStatType;
    double RewardStat = 0;
    Ref<Leveler> RewardLeveler;          ///< in place of an amount
    bool RewardLevelerSetActive = false; ///< it is handed out as an item, and not only unlocked

    Event<QuestLevel&> OnQuestLevelComplete;
    Event<QuestLevel&> OnQuestLevelRequiredStatIncreased;
    Event<QuestLevel&> OnQuestLevelRequiredStatDecreased;

    void Describe(Fields& fields) override;

    /// Begins to watch what it tracks. Acts once.
    void Initialize() override;
    void SubscribeToEvents(bool subscribe);

    bool CheckIfComplete(bool raiseEvents);

    /// The amount counted or the number of tracked levelers owned, and the goal of that number.
    double GetProgressNumber() const;
    double GetProgressNumberRequired() const;

    void ResetData();

    bool NeedsToBePersisted() const { return CurrentStatAmount > 0 || IsComplete || Claimed; }
    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    void OnBuilt() override;

private:
    bool isGoalMet() const;
    void checkUnlessManual();
    void onStatIncreased(Stat& stat, double oldValue, double newValue);
    void onStatDecreased(Stat& stat, double oldValue, double newValue);
    void onLevelerActive(LevelerBase& leveler);
    void onLevelerLevelUp(LevelerBase& leveler, int oldLevel, int newLevel);

    bool wantGreaterValues = true;    // the target is reached from below
    bool wantHighestValue = false;    // progress is the stat's value, not the sum of its rises
    bool manualCompleteCheck = false; // it completes only when asked
};

} // namespace Ravelnor::GameSystems
