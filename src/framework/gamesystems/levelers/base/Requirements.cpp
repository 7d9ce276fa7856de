/*
 * Decides when a leveler may be unlocked, from the state of other levelers and quests. The two
 * setters tie the requirements to the live objects and subscribe to their events, so that each
 * relevant change leads to a new check. IsUnlockable tests the requirements and, when all are met,
 * performs the unlocking itself.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "framework/gamesystems/Ids.h"

namespace Ravelnor::GameSystems {

void LevelerBase::SetRequiredExternalLevelers(const std::vector<Ref<LevelerBase>>& externalLevelers) {
    // The exchange lets the subscriptions be made once. A later call ignores the list it is given
    // and just tests again, as a second subscription would run the check twice for each event.
    if (!std::exchange(externalLevelersSet, true)) {
        if (RequiredExternalLevelers.empty())
            return;
        for (Ref<LevelerBase>& required : RequiredExternalLevelers) {
            LevelerBase* watched = FindCounterpart(externalLevelers, required);
            if (!watched)
                continue;
            required = watched;
            watched->OnIsActive.Add(*this, &LevelerBase::checkIsUnlockable);
            // Only the first required leveler has a level threshold, so for the others activation
            // is enough and their level-ups need no watching.
            if (RequiredExternalLevelersLevel > 0 && &required == &RequiredExternalLevelers.front())
                watched->OnLevelUp.Add(*this, &LevelerBase::checkIsUnlockable);
        }
    }
    IsUnlockable();
}

void LevelerBase::SetRequiredExternalQuests(const QuestList& externalQuests) {
    if (!std::exchange(externalQuestsSet, true)) {
        if (RequiredExternalQuests.empty())
            return;
        for (Ref<Quest>& required : RequiredExternalQuests) {
            if (Quest* watched = FindCounterpart(externalQuests, required)) {
                required = watched;
                watched->OnQuestComplete.Add(*this, &LevelerBase::checkIsUnlockable);
            }
        }
    }
    IsUnlockable();
}

bool LevelerBase::IsUnlockable(const std::vector<Ref<LevelerBase>>& externalLevelers, const QuestList& externalQuests) {
    // Unlocking is not taken back here when a requirement later ceases to hold.
    if (IsUnlocked)
        return true;
    for (const Ref<LevelerBase>& required : RequiredExternalLevelers)
        if (!MeetsExternalLevelerRequirement(FindCounterpart(externalLevelers, required)))
            return false;
    // A quest without a counterpart in the list does not stand in the way, just as a missing
    // leveler does not.
    for (const Ref<Quest>& required : RequiredExternalQuests)
        if (const Quest* quest = FindCounterpart(externalQuests, required); quest && !quest->IsComplete)
            return false;
    SetUnlocked();
    return true;
}

bool LevelerBase::MeetsExternalLevelerRequirement(const LevelerBase* externalLeveler) const {
    if (!externalLeveler)
        return true;
    const LevelerBase* firstRequired = RequiredExternalLevelers.empty() ? nullptr : RequiredExternalLevelers[0].Get();
    // With RequiredExternalLevelersLevel at 5, the first required leveler must be active at level
    // 5 or above, while any other passes when active at level 1.
    const bool hasThreshold = firstRequired && firstRequired->Id == externalLeveler->Id;
    return externalLeveler->IsActive &&
           externalLeveler->CurrentLevel >= (hasThreshold ? RequiredExternalLevelersLevel : 1);
}

bool LevelerBase::MeetsExternalQuestRequirement(const Quest* externalQuest) {
    return externalQuest && externalQuest->IsComplete;
}

void LevelerBase::SetUnlocked() {
    IsUnlocked = true;
    // The flag is set before the event, so a listener that asks IsUnlockable gets its answer at
    // once and does not raise the event again.
    if (!IsActive)
        OnIsUnlocked.Raise(*this);
}

} // namespace Ravelnor::GameSystems
