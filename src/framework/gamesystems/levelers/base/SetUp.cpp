/*
 * Prepares a leveler for play and takes it down again. Describe names the fields, Check reports
 * content that the code could not work with, and Initialize assigns curves, subscribes to the
 * timers, readies the quests and ends in takeUpPlay. Deinitialize clears the listeners and gives
 * the cloned stats back.
 */
#include "framework/gamesystems/levelers/LevelerBase.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/CurveManager.h"

namespace Ravelnor::GameSystems {

void LevelerBase::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("maxLevels", MaxLevels)("currentLevel", CurrentLevel);
    fields("baseLevelForCurveStats", BaseLevelForCurveStats)("baseLevelForCurveCosts", BaseLevelForCurveCosts);
    fields("requiredExternalLevelersLevel", RequiredExternalLevelersLevel);
    fields("requiredExternalLevelers", RequiredExternalLevelers)("requiredExternalQuests", RequiredExternalQuests);
    fields("isAutoUse", IsAutoUse)("timerInfo", TimerInfo)("costInfo", CostInfo)("stats", Stats);
    fields("autoLevelUp", AutoLevelUp)("isUnlocked", IsUnlocked)("isActive", IsActive)("hasBeenActive", HasBeenActive);
    fields("inactiveStatusDescription", InactiveStatusDescription)("displayType", DisplayType);
    fields("boostMultiple", BoostMultiple)("genericStatForCloning", GenericStatForCloning);
    fields("gameStats", GameStats)("gameQuests", GameQuests)("attributes", Attributes);
    fields("cacheTimeout", CacheTimeout)("poolClonedStats", PoolClonedStats);
    fields("isStaticLevelUpCosts", IsStaticLevelUpCosts);
}

void LevelerBase::Check(ContentCheck& check) const {
    // CoolDownTimeCostGlobal dereferences this cost without a test.
    if (TimerInfo.CoolDownTimer && !CostInfo.CoolDownTimeCost)
        check.Fail("costInfo", "a cool-down timer needs a coolDownTimeCost");
    // LevelUp reads the time cost as soon as it finds the timer, again without a test.
    if (TimerInfo.LevelupOrUnlockTimer && !CostInfo.LevelUpTimeCost)
        check.Fail("costInfo", "a level-up timer needs a levelUpTimeCost");
    // If the leveler lay within the object being cloned, each clone would bring a copy of the
    // leveler along.
    if (GenericStatForCloning && Owner().IsWithin(GenericStatForCloning->Owner()))
        check.Fail("genericStatForCloning", "it needs an object of its own, because that object is cloned");
    // Saved entries are matched by id on loading, so two entries with one id could not be told
    // apart.
    CheckDistinctIds(check, "levelUpCosts", CostInfo.LevelUpCosts);
    CheckDistinctIds(check, "stats", Stats);
    CheckDistinctIds(check, "gameStats", GameStats);
    CheckDistinctIds(check, "gameQuests", GameQuests);
}

void LevelerBase::Initialize() {
    if (IsInitialized)
        return;
    // Comes before takeUpPlay, whose recalculation reads the curves.
    CurveManager::Instance()->SetCurves(*this);
    // Not fatal: getClonedStat then makes blank stats in place of clones.
    if (!GenericStatForCloning)
        Log::LogWarning("Leveler(" + ReferenceName +
                        ") Warning: Generic Stat For Cloning not set. Leveler needs this for internal calculations.");
    subscribeToTimers();
    initializeQuests();
    takeUpPlay();
    // Set last, so that code which looks at it, such as StatsForLevelGlobal, treats the
    // calculations of the set-up as quiet ones.
    IsInitialized = true;
}

void LevelerBase::subscribeToTimers() {
    if (IsAutoUse)
        TimerInfo.SetCoolDownRepeats(true);
    if (TimerInfo.CoolDownTimer) {
        TimerInfo.CoolDownTimer->OnElapsed.Add(*this, &LevelerBase::coolDownTimerElapsed);
        TimerInfo.CoolDownTimer->OnElapsedOffline.Add(*this, &LevelerBase::coolDownTimerElapsedOffline);
    }
    if (TimerInfo.UtilityTimer)
        TimerInfo.UtilityTimer->OnElapsed.Add(*this, &LevelerBase::utilityTimerElapsed);
    if (TimerInfo.LevelupOrUnlockTimer)
        TimerInfo.LevelupOrUnlockTimer->OnElapsed.Add(*this, &LevelerBase::levelUpTimerElapsed);
    if (TimerInfo.BoostTimer)
        TimerInfo.BoostTimer->OnElapsed.Add(*this, &LevelerBase::boostTimerElapsed);
}

QuestList LevelerBase::questsInPlay() const {
    QuestList quests = GameQuests;
    // Works on a copy of the list, so GameQuests itself is left alone unless the caller assigns
    // the result, as initializeQuests does.
    std::erase_if(quests, [](const Ref<Quest>& quest) { return !quest || !quest->Owner().IsActiveSelf(); });
    return quests;
}

void LevelerBase::initializeQuests() {
    GameQuests = questsInPlay();
    for (const Ref<Quest>& quest : GameQuests) {
        // Given before Initialize, so that the quest already has its leveler while it sets itself
        // up.
        quest->ParentLeveler = this;
        quest->Initialize();
    }
}

/// Ends the set-up, and runs again once a whole document has been loaded.
void LevelerBase::takeUpPlay() {
    RecalculateAllStatsAndCostsForCurrentLevel(true, true);
    // The leveler's own lists serve as the external ones here, so the first run subscribes to the
    // very objects they name, and the run after a load merely tests the requirements again.
    if (!RequiredExternalLevelers.empty())
        SetRequiredExternalLevelers(RequiredExternalLevelers);
    if (!RequiredExternalQuests.empty())
        SetRequiredExternalQuests(RequiredExternalQuests);
    useIfAutomatic();
}

void LevelerBase::Deinitialize() {
    // These events share one type and can go through a single loop; the ones below carry other
    // arguments and are cleared singly.
    for (auto* event : {&OnIsLevelingUp, &OnIsUnlocked, &OnIsActive, &OnDeactivated, &OnUsed, &OnUsedCoolDownElapsed,
                        &OnInactiveDurationElapsed, &OnBoostElapsed, &OnReset})
        event->Clear();
    OnLevelUp.Clear();
    OnLevelChanged.Clear();
    OnUsedCoolDownElapsedOffline.Clear();
    OnStatsAndCostsRecalculated.Clear();
    releaseCopies();
}

} // namespace Ravelnor::GameSystems
