/*
 * Measures progress towards one goal and marks the level complete when it is met. Initialize
 * subscribes to the tracked stat and levelers; their events update the amount or simply prompt a
 * check, which ends in CheckIfComplete unless the level is manual. A positive RequiredStatAmount
 * makes it a goal of amount, and otherwise the owned levelers are counted. Completion ends the
 * subscriptions and tells the quest through OnQuestLevelComplete.
 */
#include "framework/gamesystems/quests/QuestLevel.h"

#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using namespace Utilities;

void QuestLevelPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("0", Claimed)("1", IsComplete)("2", CurrentStatAmount);
}

void QuestLevel::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("description", Description)("claimed", Claimed)("isComplete", IsComplete)("icon", Icon);
    fields("trackingLevelers", TrackingLevelers)("trackingStat", TrackingStat);
    fields("requiredStatAmount", RequiredStatAmount)("currentStatAmount", CurrentStatAmount);
    fields("rewardStatType", RewardStatType)("rewardStat", RewardStat);
    fields("rewardLeveler", RewardLeveler)("rewardLevelerSetActive", RewardLevelerSetActive);
    fields("wantGreaterValues", wantGreaterValues)("wantHighestValue", wantHighestValue);
    fields("manualCompleteCheck", manualCompleteCheck);
}

void QuestLevel::OnBuilt() {
    if (Id.empty()) // records find their levels by id
        Id = Name();
}

void QuestLevel::Initialize() {
    // A level that is already complete has nothing left to watch, but it is still marked as
    // initialized.
    if (!std::exchange(IsInitialized, true) && !IsComplete)
        SubscribeToEvents(true);
}

void QuestLevel::SubscribeToEvents(bool subscribe) {
    if (TrackingStat) {
        TrackingStat->OnValueIncreased.Subscribe(subscribe, *this, &QuestLevel::onStatIncreased);
        TrackingStat->OnValueDecreased.Subscribe(subscribe, *this, &QuestLevel::onStatDecreased);
    }
    for (const Ref<Leveler>& leveler : TrackingLevelers) {
        if (!leveler)
            continue;
        leveler->OnIsActive.Subscribe(subscribe, *this, &QuestLevel::onLevelerActive);
        leveler->OnLevelUp.Subscribe(subscribe, *this, &QuestLevel::onLevelerLevelUp);
    }
}

void QuestLevel::onStatIncreased(Stat&, double oldValue, double newValue) {
    // A level loaded as complete can still be subscribed, since loading runs Initialize first;
    // this guard keeps its amount unchanged.
    if (IsComplete)
        return;
    // By default the rises add up: at 90 of 100, a stat going from 500 to 520 gives 110, which is
    // capped at 100. With wantHighestValue the stat's new value itself counts, whatever was
    // gathered before.
    const double progress = wantHighestValue ? newValue : CurrentStatAmount + (newValue - oldValue);
    CurrentStatAmount = std::min(progress, RequiredStatAmount);
    OnQuestLevelRequiredStatIncreased.Raise(*this);
    checkUnlessManual();
}

void QuestLevel::onStatDecreased(Stat&, double oldValue, double newValue) {
    if (IsComplete)
        return;
    // The amount stops at 0 when the target is reached from below, and at the target when it is
    // reached from above. With a target of 10, an amount of 12 and a fall of 5, the 7 becomes 10,
    // which isGoalMet accepts.
    const double lowest = wantGreaterValues ? 0 : RequiredStatAmount;
    CurrentStatAmount = std::max(CurrentStatAmount - (oldValue - newValue), lowest);
    OnQuestLevelRequiredStatDecreased.Raise(*this);
    checkUnlessManual();
}

void QuestLevel::onLevelerActive(LevelerBase& leveler) {
    // A leveler at level 0 does not count as owned, so its activation cannot advance the goal.
    if (leveler.CurrentLevel > 0)
        checkUnlessManual();
}

void QuestLevel::onLevelerLevelUp(LevelerBase&, int, int newLevel) {
    // Only the step to level 1 can turn a leveler into an owned one; later levels change nothing
    // here.
    if (newLevel == 1)
        checkUnlessManual();
}

void QuestLevel::checkUnlessManual() {
    if (!manualCompleteCheck)
        CheckIfComplete(true);
}

bool QuestLevel::isGoalMet() const {
    // Only a goal of amount can be reached from above. Leveler goals go on to the comparison
    // below, where 2 owned out of 3 is not enough.
    if (RequiredStatAmount > 0 && !wantGreaterValues)
        return CurrentStatAmount <= RequiredStatAmount;
    return GetProgressNumber() >= GetProgressNumberRequired();
}

bool QuestLevel::CheckIfComplete(bool raiseEvents) {
    if (!IsComplete && isGoalMet()) {
        // The flag is set and the subscriptions end before the event goes out, so a listener that
        // changes the tracked stat cannot complete the level again.
        IsComplete = true;
        SubscribeToEvents(false);
        if (raiseEvents)
            OnQuestLevelComplete.Raise(*this);
    }
    return IsComplete;
}

double QuestLevel::GetProgressNumber() const {
    if (RequiredStatAmount > 0)
        return CurrentStatAmount;
    const auto isOwned = [](const Ref<Leveler>& each) { return each && each->IsActive && each->CurrentLevel != 0; };
    return static_cast<double>(std::count_if(TrackingLevelers.begin(), TrackingLevelers.end(), isOwned));
}

double QuestLevel::GetProgressNumberRequired() const {
    return RequiredStatAmount > 0 ? RequiredStatAmount : Count(TrackingLevelers);
}

void QuestLevel::ResetData() {
    CurrentStatAmount = 0;
    Claimed = false;
    IsComplete = false;
}

std::unique_ptr<PersistableData> QuestLevel::GetPersistableData() {
    auto record = NewRecord<QuestLevelPersistableData>();
    record->Claimed = Claimed;
    record->IsComplete = IsComplete;
    record->CurrentStatAmount = CurrentStatAmount;
    return record;
}

void QuestLevel::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    Initialize();
    const auto record = RecordFrom<QuestLevelPersistableData>(data, json);
    if (!record)
        return;
    Id = record->Id;
    CurrentStatAmount = record->CurrentStatAmount;
    // The flags are merged, so a saved 0 does not undo a completion or claim already made, while
    // the amount is simply replaced.
    IsComplete = IsComplete || record->IsComplete == 1;
    Claimed = Claimed || record->Claimed == 1;
    // A loaded amount may already meet the goal without being marked complete; the level then
    // completes here and raises its event.
    checkUnlessManual();
}

} // namespace Ravelnor::GameSystems
