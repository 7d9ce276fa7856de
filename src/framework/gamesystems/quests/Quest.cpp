/*
 * Follows a quest from its authored levels to completion and claim. Initialize gathers the levels,
 * and an active quest listens to them: a level's completion event leads through onLevelComplete to
 * checkIfComplete, which finishes the quest once no level is left open. Claimed is worked out from
 * the levels' own flags by updateClaimed, after a claim as well as after a load. Loading runs
 * Initialize first, then restores the quest's own state before that of its levels.
 */
#include "framework/gamesystems/quests/Quest.h"

#include "engine/core/Time.h"
#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/unlockables/Unlockable.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using namespace Utilities;

void QuestPersistableData::Describe(RecordMembers& members) {
    PersistableData::Describe(members);
    members("0", IsComplete)("1", CompletedTimes)("2", IsActive)("3", QuestLevels);
}

void Quest::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("questName", QuestName)("description", Description)("isActive", IsActive);
    fields("hiddenBeforeComplete", HiddenBeforeComplete)("hiddenOnComplete", HiddenOnComplete);
    fields("rewardsOnlyIfComplete", RewardsOnlyIfComplete)("isComplete", IsComplete)("claimed", Claimed);
    fields("attributes", Attributes).Copied(completedTimes);
}

void Quest::OnBuilt() {
    if (Id.empty()) // records find their quests by id
        Id = Name();
}

namespace {

/// The folder whose items the director hands out, and the parent folder that holds it at the top of the scene.
constexpr std::string_view ItemsFolder = "Gear";
constexpr std::string_view ContentFolder = "Game Objects";

/// Whether it is one of the player's items, which are the only ones that a battle can hand out.
bool isPlayerItem(const Leveler& leveler) {
    // The walk starts at the parent and goes up, so an item may lie at any depth under the folder.
    // The folder's name alone is not enough: its parent must be the content folder at the very
    // top, or a folder of the same name elsewhere would match.
    for (const SceneObject* folder = leveler.Owner().Parent(); folder; folder = folder->Parent())
        if (folder->Name == ItemsFolder && folder->Parent() && folder->Parent()->Name == ContentFolder &&
            !folder->Parent()->Parent())
            return true;
    return false;
}

/// Whether one of its authored unlockables may stand for it, as its name beside a reward does.
bool hasUnlockableForDisplay(const Leveler& leveler) {
    const auto anyForDisplay = [](const UnlockableList& unlockables) {
        return std::any_of(unlockables.begin(), unlockables.end(),
                           [](const Ref<Unlockable>& unlockable) { return unlockable && unlockable->UseForDisplay; });
    };
    if (anyForDisplay(leveler.Unlockables) || anyForDisplay(leveler.Owner().GetAll<Unlockable>()))
        return true;
    // Unlockables may also sit in a section of their own, which counts only while it is switched
    // on.
    SceneObject* section = leveler.Owner().Find("Unlockables");
    return section && section->IsActiveSelf() && anyForDisplay(section->GetAllInChildren<Unlockable>());
}

} // namespace

void Quest::Check(ContentCheck& check) const {
    // QuestLevels is empty until Initialize, so the levels are read from the scene. A quest
    // without any would pass as finished, because checkIfComplete and updateClaimed would both
    // compare 0 with 0.
    const std::vector<Ref<QuestLevel>> levels = authoredLevels();
    CheckDistinctIds(check, "levels", levels);
    // The screens show and pay what the first level names.
    if (levels.empty())
        check.Fail("levels", "a quest needs at least one level");
    for (const Ref<QuestLevel>& level : levels) {
        const std::string which = "level \"" + level->Id + "\"";
        if (level->RewardLevelerSetActive && !level->RewardLeveler)
            check.Fail("levels", which + " hands out an item, but names no rewardLeveler");
        else if (!level->RewardLeveler && !level->RewardStatType && level == levels.front())
            // The detail pictures the amount of the first level by this type, though gems are paid.
            check.Fail("levels", which + " pays an amount, but names no rewardStatType to picture it");
        if (!level->RewardLeveler)
            continue;
        // From here on the reward is a leveler: a screen needs a name for it, and one that is
        // handed out must also be a player's item.
        const Leveler& reward = *level->RewardLeveler;
        if (!hasUnlockableForDisplay(reward))
            check.Fail("levels",
                       which + " rewards " + reward.Name() + ", which has no unlockable for display to name it");
        if (level->RewardLevelerSetActive && !isPlayerItem(reward))
            check.Fail("levels", which + " hands out " + reward.Name() +
                                     " as an item, but it is none of the items under " + std::string(ContentFolder) +
                                     "/" + std::string(ItemsFolder));
    }
}

// Levels on the quest's own object win; the children are searched only when it has none, so the
// two places are not mixed.
std::vector<Ref<QuestLevel>> Quest::authoredLevels() const {
    std::vector<Ref<QuestLevel>> levels = Owner().GetAll<QuestLevel>();
    return levels.empty() ? Owner().GetAllInChildren<QuestLevel>() : levels;
}

// The flag is chosen by a pointer to member, and each level adds 1 or 0 for it. Three levels of
// which two are complete give 2 for &QuestLevel::IsComplete.
int Quest::countLevels(bool QuestLevel::*flag) const {
    int count = 0;
    for (const Ref<QuestLevel>& level : QuestLevels)
        count += (*level).*flag;
    return count;
}

// An inactive quest still gets its list of levels, but they begin to watch their goals only when
// SetActive or a loaded record activates it.
void Quest::Initialize() {
    if (IsInitialized)
        return;
    QuestLevels = authoredLevels();
    if (IsActive)
        initializeLevels();
    updateClaimed();
    IsInitialized = true;
}

void Quest::initializeLevels() {
    for (const Ref<QuestLevel>& level : QuestLevels) {
        level->Initialize();
        // Removing the handler before adding it keeps a single one when a quest is activated
        // again; with two, one completion would run onLevelComplete twice.
        level->OnQuestLevelComplete.Remove(*this, &Quest::onLevelComplete);
        level->OnQuestLevelComplete.Add(*this, &Quest::onLevelComplete);
    }
}

void Quest::resetLevels() {
    for (const Ref<QuestLevel>& level : QuestLevels)
        level->ResetData();
}

void Quest::SetActive(bool active) {
    // The exchange stores the new state and returns the old one, so a repeated call neither clears
    // progress nor raises the event again.
    if (std::exchange(IsActive, active) == active)
        return;
    if (!active)
        return resetLevels();
    initializeLevels();
    OnQuestIsActive.Raise(*this);
}

void Quest::onLevelComplete(QuestLevel& level) {
    // A quest that hides on completion leaves nothing on screen to claim from, so the leveler is
    // granted here and the level is marked as claimed at once.
    if (HiddenOnComplete) {
        if (level.RewardLeveler)
            level.RewardLeveler->SetActive(true);
        level.Claimed = true;
        updateClaimed();
    }
    checkIfComplete();
}

// Being complete already ends the check, so one completion is counted and announced once, however
// often the levels ask.
void Quest::checkIfComplete() {
    if (IsComplete || countLevels(&QuestLevel::IsComplete) < Count(QuestLevels))
        return;
    IsComplete = true;
    // The sum is made in double, so the addition itself cannot overflow an int.
    completedTimes = ToInt(completedTimes + 1.0);
    lastCompleted = Time::UtcNow();
    // Raised last, so that listeners see the new count and time, and a check made from within a
    // listener stops at IsComplete.
    OnQuestComplete.Raise(*this);
}

bool Quest::ManualCheckIfComplete() {
    // False keeps the levels from raising their events, so onLevelComplete does not run and the
    // quest is judged once, after the last level is up to date.
    for (const Ref<QuestLevel>& level : QuestLevels)
        level->CheckIfComplete(false);
    checkIfComplete();
    return IsComplete;
}

void Quest::updateClaimed() {
    Claimed = countLevels(&QuestLevel::Claimed) == Count(QuestLevels);
}

// With RewardsOnlyIfComplete the first level stands for the whole quest, once no level is both
// incomplete and unclaimed. Otherwise the cheapest complete and unclaimed level is due: with
// levels for 10, 50 and 100, the first two complete and the first claimed, it is the one for 50.
// Of equal amounts the earlier level wins.
QuestLevel* Quest::GetClaimableQuestLevel() const {
    if (RewardsOnlyIfComplete) {
        const auto isOpen = [](const Ref<QuestLevel>& level) { return !level->IsComplete && !level->Claimed; };
        const bool isDone = !QuestLevels.empty() && std::none_of(QuestLevels.begin(), QuestLevels.end(), isOpen);
        return isDone ? QuestLevels.front().Get() : nullptr;
    }
    QuestLevel* lowest = nullptr;
    for (const Ref<QuestLevel>& level : QuestLevels)
        if (level->IsComplete && !level->Claimed && (!lowest || level->RequiredStatAmount < lowest->RequiredStatAmount))
            lowest = level.Get();
    return lowest;
}

QuestLevel* Quest::Claim() {
    QuestLevel* claimable = GetClaimableQuestLevel();
    if (!claimable)
        return nullptr;
    claimable->Claimed = true;
    if (RewardsOnlyIfComplete)
        for (const Ref<QuestLevel>& level : QuestLevels)
            level->Claimed = true;
    updateClaimed();
    // Once the last level is claimed the quest counts as complete, but this path neither raises
    // OnQuestComplete nor adds to completedTimes.
    IsComplete = IsComplete || Claimed;
    return claimable;
}

// A single level shows its own amount, such as 30 of 120; several levels show how many are
// complete, such as 2 of 3. GetProgressNumberRequired makes the same choice, so that the two
// numbers share a unit.
double Quest::GetProgressNumber() const {
    return QuestLevels.size() == 1 ? QuestLevels.front()->GetProgressNumber() : countLevels(&QuestLevel::IsComplete);
}

double Quest::GetProgressNumberRequired() const {
    return QuestLevels.size() == 1 ? QuestLevels.front()->GetProgressNumberRequired() : Count(QuestLevels);
}

double Quest::GetProgressPercentage() const {
    const double required = GetProgressNumberRequired();
    // A goal of zero gives 0 and avoids a division by zero; 30 of 120 gives 0.25.
    return required == 0 ? 0 : GetProgressNumber() / required;
}

void Quest::ResetQuest(bool resetCompletedTimes, bool setInactive) {
    resetLevels();
    IsComplete = false;
    Claimed = false;
    if (resetCompletedTimes)
        completedTimes = 0;
    // Written directly, because the levels are already reset above and SetActive would reset them
    // a second time.
    if (setInactive)
        IsActive = false;
}

bool Quest::NeedsToBePersisted() const {
    const auto needsSaving = [](const Ref<QuestLevel>& level) { return level->NeedsToBePersisted(); };
    return IsComplete || completedTimes > 0 || std::any_of(QuestLevels.begin(), QuestLevels.end(), needsSaving);
}

std::unique_ptr<PersistableData> Quest::GetPersistableData() {
    auto record = NewRecord<QuestPersistableData>();
    record->IsComplete = IsComplete;
    record->CompletedTimes = completedTimes;
    record->IsActive = IsActive;
    // The list is created even if no level has anything to save, so the record then holds an empty
    // list and not a missing one.
    record->QuestLevels.emplace();
    for (const Ref<QuestLevel>& level : QuestLevels)
        if (level->NeedsToBePersisted())
            record->QuestLevels->push_back(RecordOf<QuestLevelPersistableData>(*level));
    return record;
}

void Quest::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    // The levels must be gathered before their records can be matched to them by id.
    Initialize();
    const auto record = RecordFrom<QuestPersistableData>(data, json);
    if (!record)
        return;
    Id = record->Id;
    // The quest's own state comes before the levels, because a level may complete while it loads
    // and call checkIfComplete. A quest restored as complete is then not counted twice, and a new
    // completion adds to the loaded count.
    completedTimes = record->CompletedTimes;
    IsComplete = IsComplete || record->IsComplete == 1;
    // A saved 0 does not deactivate a quest that is already active. Activation here goes around
    // SetActive, so OnQuestIsActive is not raised by a load.
    if (!IsActive && record->IsActive == 1) {
        IsActive = true;
        initializeLevels();
    }
    LoadById(record->QuestLevels, QuestLevels);
    // A level restored as complete raises no event, so the quest has to check for itself.
    if (IsActive)
        checkIfComplete();
    updateClaimed();
}

} // namespace Ravelnor::GameSystems
