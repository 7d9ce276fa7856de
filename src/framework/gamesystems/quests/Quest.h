#pragma once

#include "framework/gamesystems/quests/QuestLevel.h"

namespace Ravelnor::GameSystems {

struct QuestPersistableData : Utilities::PersistableData {
    int IsComplete = 0;
    int CompletedTimes = 0;
    int IsActive = 0;
    std::optional<std::vector<QuestLevelPersistableData>> QuestLevels;

    void Describe(Utilities::RecordMembers& members) override;
};

/// A goal made of one or more levels, which are the QuestLevel components on its own object, or else on its children.
/// It only records what was claimed: whoever claims pays the reward.
class Quest : public Utilities::PersistableObject {
public:
    std::string QuestName;
    std::string Description;
    bool IsActive = false; ///< it is being tracked; this is not the scene object's switch
    bool HiddenBeforeComplete = false;
    bool HiddenOnComplete = false;      ///< and its levels' reward levelers are granted at once
    bool RewardsOnlyIfComplete = false; ///< one claim, when all is done, takes every level
    bool IsComplete = false;
    bool Claimed = false;
    std::vector<Ref<QuestLevel>> QuestLevels; ///< from Initialize on
    AttributeList Attributes;
    Ref<LevelerBase> ParentLeveler; ///< missing for the game's own quests

    Event<Quest&> OnQuestComplete;
    Event<Quest&> OnQuestIsActive;

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;
    void Initialize() override;

    /// Deactivating clears the levels' progress.
    void SetActive(bool active);

    /// Also checks the levels that never check themselves.
    bool ManualCheckIfComplete();

    /// The level whose reward is due, or null. Claim also marks it.
    QuestLevel* GetClaimableQuestLevel() const;
    QuestLevel* Claim();

    /// Of the only level, or else in complete levels.
    double GetProgressNumber() const;
    double GetProgressNumberRequired() const;

    /// From 0 to 1.
    double GetProgressPercentage() const;

    void ResetQuest(bool resetCompletedTimes, bool setInactive);

    int CompletedTimes() const { return completedTimes; }

    /// Not saved.
    DateTime LastCompleted() const { return lastCompleted; }

    bool NeedsToBePersisted() const;
    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    void OnBuilt() override;

private:
    std::vector<Ref<QuestLevel>> authoredLevels() const;
    int countLevels(bool QuestLevel::*flag) const;
    void initializeLevels();
    void resetLevels();
    void onLevelComplete(QuestLevel& level);
    void checkIfComplete();
    void updateClaimed();

    int completedTimes = 0;
    DateTime lastCompleted;
};

using QuestList = std::vector<Ref<Quest>>;

} // namespace Ravelnor::GameSystems
