/*
 * Runs the life of something that a leveler unlocks: set-up, unlocking and locking, use with a
 * duration and a cool-down, and saving. Initialize remembers the authored values, subscribes to
 * timers and levelers and may then start an automatic use; Deinitialize unsubscribes and puts
 * those values back. Use starts the timers, whose elapsed events come back to coolDownElapsed and
 * durationElapsedOffline, and with IsAutoUse the end of a cool-down leads to the next use. Loading
 * writes over the state and takes up play again through the load lists.
 */
#include "framework/gamesystems/unlockables/Unlockable.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/SavedLists.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/PersistManager.h"

#include <algorithm>

namespace Ravelnor::GameSystems {

using namespace Utilities;

namespace {

// The record keeps the count as a float, while the stat holds a double. A count of 1e300 does not
// fit, so it is cut to about 3.4e38 before the conversion.
constexpr double LargestSavedCount = std::numeric_limits<float>::max();

// A missing timer counts as one that has run out, so an unlockable without timers is never held
// back by them.
bool hasTimeLeft(const Ref<Timer>& timer) {
    return timer && timer->TimeLeft() > 0;
}

} // namespace

void Unlockable::Describe(Fields& fields) {
    PersistableObject::Describe(fields);
    fields("unlockableName", UnlockableName)("description", Description)("descriptionLong", DescriptionLong);
    fields("useForDisplay", UseForDisplay)("unlockableType", UnlockableType)("displayType", DisplayType);
    fields("unlockLevel", UnlockLevel)("required", Required)("costToUnlockMultiple", CostToUnlockMultiple);
    fields("costOverride", CostOverride)("costOverrideStatType", CostOverrideStatType)("statModifier", StatModifier);
    fields("requiredExternalQuests", RequiredExternalQuests)("leveler", Leveler);
    fields("isAutoUse", IsAutoUse)("timerInfo", TimerInfo)("inventoryCount", InventoryCount);
    fields("unlocked", Unlocked)("autoUnlock", AutoUnlock)("assetsUI", AssetsUI)("assetsGame", AssetsGame);
    fields("attributes", Attributes)("triggersUnlockable", TriggersUnlockable);
    fields.Copied(ParentLeveler).Copied(ParentUnlockable);
}

void Unlockable::Initialize() {
    if (IsInitialized)
        return;
    // This comes before anything that can change the fields, as Deinitialize returns a pooled copy
    // to the values taken here.
    rememberDefaults();
    warnAboutContent();
    if (IsAutoUse)
        TimerInfo.SetCoolDownRepeats(true);
    if (Leveler)
        Leveler->Initialize();

    // An effect may share what it triggers with the ability that it is a copy of, which stays the parent then.
    if (TriggersUnlockable && (!IsTemporary() || TriggersUnlockable->Owner().IsWithin(Owner())))
        TriggersUnlockable->ParentUnlockable = this;

    AssetsGame.Initialize(Owner());
    AssetsUI.Initialize();
    // The handlers are in place before takeUpPlay, which may start the timers by an automatic use.
    SubscribeToEvents(true);
    takeUpPlay();
    IsInitialized = true;
}

/// Ends the set-up, and runs again once a whole document has been loaded.
void Unlockable::takeUpPlay() {
    if (!RequiredExternalQuests.empty())
        SetRequiredExternalQuests(RequiredExternalQuests);
    useIfAutomatic();
}

void Unlockable::warnAboutContent() const {
    const auto warning = [this](const char* problem) {
        const std::string parent = ParentLeveler ? ParentLeveler->ReferenceName : "";
        return "Unlockable(" + ReferenceName + ") Parent Leveler: (" + parent + ") Warning: " + problem;
    };
    if (!StatModifier.StatType && StatModifier.Attributes.empty() && StatModifier.Multiple > 1)
        Log::LogWarning(warning("StatModifier.StatType not set."));
    // The exception is only logged, not thrown, so the set-up goes on with the modifier as it is.
    if (!StatModifier.IsGlobal && HasName(StatModifier.Attributes, AttributeName::BonusFor))
        Log::LogException(warning("StatModifier using 'Bonus' attribute but not set to IsGlobal = true!"),
                          std::runtime_error("'Bonus' attributes must be set as global bonuses."));
    if (UnlockableType == UnlockType::ActiveConsumable && !InventoryCount)
        Log::LogWarning(warning("InventoryCount stat not set."));
}

void Unlockable::rememberDefaults() {
    defaultUnlocked = Unlocked;
    defaultAutoUnlock = AutoUnlock;
    defaultUnlockLevel = UnlockLevel;
    defaultStatModifierMultiple = StatModifier.Multiple;
    DefaultId = Id;
    DefaultReferenceName = ReferenceName;
    DefaultUnlockableName = UnlockableName;
}

void Unlockable::restoreDefaults() {
    Unlocked = defaultUnlocked;
    AutoUnlock = defaultAutoUnlock;
    UnlockLevel = defaultUnlockLevel;
    StatModifier.Multiple = defaultStatModifierMultiple;
    Id = DefaultId;
    ReferenceName = DefaultReferenceName;
    UnlockableName = DefaultUnlockableName;
}

void Unlockable::Deinitialize() {
    // Unsubscribing reads ParentLeveler and the timers, so it must come before the parent is
    // cleared. Otherwise the parent would keep a handler to this object.
    SubscribeToEvents(false);
    ParentLeveler = nullptr;
    // Another unlockable may have become the parent of the triggered one since; its link is left
    // alone.
    if (TriggersUnlockable && TriggersUnlockable->ParentUnlockable.Get() == this)
        TriggersUnlockable->ParentUnlockable = nullptr;
    // Without an earlier Initialize the defaults are still the blank initial ones, and restoring
    // them would wipe the authored values.
    if (std::exchange(IsInitialized, false))
        restoreDefaults();

    for (auto* event : {&OnIsUnlockable, &OnDurationElapsed, &OnCoolDownElapsed, &OnLevelUp, &OnLevelChanged})
        event->Clear();
    OnUnlocked.Clear();
    OnDurationElapsedOffline.Clear();
    OnUseTypeChanged.Clear();
}

// Both directions go through the same pointers. A timer or leveler that is replaced between the
// two calls would keep its old subscription, so unsubscribe before exchanging one.
void Unlockable::SubscribeToEvents(bool subscribe) {
    if (Timer* coolDown = TimerInfo.CoolDownTimer.Get()) {
        coolDown->OnElapsed.Subscribe(subscribe, *this, &Unlockable::coolDownElapsed);
        coolDown->OnElapsedOffline.Subscribe(subscribe, *this, &Unlockable::coolDownElapsed);
    }
    if (Timer* duration = TimerInfo.DurationTimer.Get()) {
        duration->OnElapsed.Subscribe(subscribe, *this, &Unlockable::durationElapsed);
        duration->OnElapsedOffline.Subscribe(subscribe, *this, &Unlockable::durationElapsedOffline);
    }
    if (Leveler) {
        Leveler->OnLevelUp.Subscribe(subscribe, *this, &Unlockable::ownLevelUp);
        Leveler->OnLevelChanged.Subscribe(subscribe, *this, &Unlockable::ownLevelChanged);
    }
    if (ParentLeveler)
        ParentLeveler->OnLevelUp.Subscribe(subscribe, *this, &Unlockable::parentLevelUp);
}

// Replacing happens in place and never resizes, so the argument may be RequiredExternalQuests
// itself, as takeUpPlay passes it. That call uses up the single turn, so another list has to be
// given before Initialize. A quest without a counterpart stays as it is.
void Unlockable::SetRequiredExternalQuests(const QuestList& externalQuests) {
    if (std::exchange(externalQuestsSet, true))
        return;
    for (Ref<Quest>& required : RequiredExternalQuests)
        if (Quest* counterpart = FindCounterpart(externalQuests, required))
            required = counterpart;
}

// Goes up one step at most, and gives null when there is no parent leveler.
Ref<Leveler> Unlockable::RootLeveler() const {
    return ParentLeveler && ParentLeveler->ParentLeveler ? ParentLeveler->ParentLeveler : ParentLeveler;
}

bool Unlockable::IsUnlockable() const {
    // An empty entry in the list does not block the unlocking.
    const auto isOpen = [](const Ref<Quest>& quest) { return quest && !quest->IsComplete; };
    return ParentLeveler && ParentLeveler->CurrentLevel >= UnlockLevel &&
           std::none_of(RequiredExternalQuests.begin(), RequiredExternalQuests.end(), isOpen);
}

void Unlockable::parentLevelUp(LevelerBase&, int oldLevel, int newLevel) {
    // Tells of reaching the level, not of every level after it. With UnlockLevel 10, a step from 9
    // to 10 raises the event and one from 10 to 11 does not. A drop from 50 to 12 raises it again,
    // since the level is still high enough after the fall.
    if (newLevel >= UnlockLevel && (oldLevel < UnlockLevel || newLevel < oldLevel) && IsUnlockable())
        OnIsUnlockable.Raise(*this);
}

void Unlockable::Unlock(bool raiseEvents) {
    // The flag is set first because CanUse, which useIfAutomatic asks, refuses whatever is still
    // locked. A second call does nothing.
    if (std::exchange(Unlocked, true))
        return;
    if (Leveler)
        Leveler->SetActive(true);
    useIfAutomatic();
    if (raiseEvents)
        OnUnlocked.Raise(*this, true);
}

void Unlockable::Lock(bool raiseEvents) {
    if (!std::exchange(Unlocked, false))
        return;
    if (Leveler)
        Leveler->Reset(true, true);
    TimerInfo.KillAllTimers();
    // This event goes out whatever raiseEvents says; the argument governs OnUnlocked alone.
    if (IsUnlockable())
        OnIsUnlockable.Raise(*this);
    if (raiseEvents)
        OnUnlocked.Raise(*this, false);
}

bool Unlockable::CanUse() const {
    // A passive one needs no timers or stock: being unlocked is enough. Anything locked ends here
    // too.
    if (!Unlocked || UnlockableType == UnlockType::Passive)
        return Unlocked;
    if (UnlockableType == UnlockType::ActiveConsumable && (!InventoryCount || InventoryCount->Value() == 0))
        return false;
    return !hasTimeLeft(TimerInfo.DurationTimer) && !hasTimeLeft(TimerInfo.CoolDownTimer);
}

// The stock is taken before the timers start, and CanUse has already made sure that a consumable
// has its InventoryCount.
void Unlockable::Use() {
    if (!CanUse()) {
        // An automatic one that cannot be used now, for example for want of stock, still starts
        // its cool-down, so that coolDownElapsed tries again later.
        if (IsAutoUse && !hasTimeLeft(TimerInfo.CoolDownTimer))
            startCoolDown();
        return;
    }
    if (UnlockableType == UnlockType::ActiveConsumable)
        InventoryCount->Subtract(1, false, true);
    // A targetable one gets no duration here, and its CurrentUseType stays as it was; the event
    // below is raised all the same.
    if (UnlockableType != UnlockType::ActiveTargetable && TimerInfo.DurationTimer) {
        TimerInfo.DurationTimer->StartTimer();
        CurrentUseType = InUseType::InUse;
    }
    startCoolDown();
    OnUseTypeChanged.Raise(*this, InUseType::InUse);
}

void Unlockable::useIfAutomatic() {
    if (IsAutoUse && CanUse())
        Use();
}

void Unlockable::startCoolDown() const {
    if (TimerInfo.CoolDownTimer)
        TimerInfo.CoolDownTimer->StartTimer();
}

// The field changes before the event, so listeners that read it see the new state.
void Unlockable::setUseType(InUseType useType) {
    CurrentUseType = useType;
    OnUseTypeChanged.Raise(*this, useType);
}

// Holds or resumes the duration alone; the cool-down is not touched. Anything not in use, or whose
// duration has not started, is left as it is.
void Unlockable::Pause(bool pause) {
    const bool isRunning = CurrentUseType == InUseType::InUse || CurrentUseType == InUseType::Paused;
    if (!isRunning || !HasStarted(TimerInfo.DurationTimer))
        return;
    TimerInfo.DurationTimer->PauseTimer(pause);
    setUseType(pause ? InUseType::Paused : InUseType::InUse);
}

void Unlockable::SetAutoUse(bool isAutoUse) {
    IsAutoUse = isAutoUse;
    TimerInfo.SetCoolDownRepeats(isAutoUse);
}

void Unlockable::coolDownElapsed() {
    if (IsAutoUse)
        Use();
    // Listeners are told after the automatic use, so they find the cool-down already started again
    // if there was one.
    OnCoolDownElapsed.Raise(*this);
}

void Unlockable::durationElapsed(Timer& timer) {
    // The empty times mark an end during play, which keeps OnDurationElapsedOffline from being
    // raised.
    durationElapsedOffline(timer, 1, {}, {});
}

void Unlockable::durationElapsedOffline(Timer&, int times, DateTime start, DateTime end) {
    setUseType(InUseType::NotInUse);
    OnDurationElapsed.Raise(*this);
    if (start.IsSet())
        OnDurationElapsedOffline.Raise(*this, times, start, end);
    // Use already started the cool-down at the beginning of the effect; it is started once more
    // here at the end.
    startCoolDown();
}

// Without a leveler or a curve the authored multiple applies at every level. Otherwise the curve
// works from that multiple, the level asked for and the leveler's base level.
double Unlockable::GetStatModifierMultiple(int level) const {
    const LevelerBase* own = Leveler.Get();
    if (!own || !own->CurveInfo.StatCurve)
        return StatModifier.Multiple;
    return own->CurveInfo.StatCurve(level == 0 ? own->CurrentLevel : level, own->BaseLevelForCurveStats,
                                    StatModifier.Multiple, StatCode::Null);
}

std::unique_ptr<PersistableData> Unlockable::GetPersistableData() {
    auto record = NewRecord<UnlockablePersistableData>();
    record->TimerInfo = TimerInfo.AsSavedList();
    if (Leveler)
        record->Leveler = ListOfOne(RecordOf<LevelerBasePersistableData>(*Leveler));
    if (InventoryCount)
        record->InventoryCount = static_cast<float>(std::min(InventoryCount->Value(), LargestSavedCount));
    record->Unlocked = Unlocked;
    record->InUseType = static_cast<int>(CurrentUseType);
    return record;
}

void Unlockable::LoadFromPersistedData(const PersistableData* data, std::string_view json) {
    // Initializing first lets rememberDefaults take the authored values. After the loaded ones it
    // would take those for the defaults.
    Initialize();
    const auto record = RecordFrom<UnlockablePersistableData>(data, json);
    if (!record)
        return;

    Id = record->Id;
    if (const auto* ownLevels = FirstOf(record->Leveler); ownLevels && Leveler)
        Leveler->Load(*ownLevels);
    TimerInfo.LoadFromPersistedData(FirstOf(record->TimerInfo), {});
    if (InventoryCount)
        InventoryCount->SetValue(record->InventoryCount, true, false);
    Unlocked = record->Unlocked == 1;
    CurrentUseType = static_cast<InUseType>(record->InUseType);
    // The timers have been loaded by now, so only those that the record does not show as started
    // are started here.
    if (CurrentUseType == InUseType::InUse)
        restartTimersInUse(FirstOf(record->TimerInfo));

    PersistManager::Instance()->AddToBothLoadLists(*this, &Unlockable::takeUpPlay);
}

/// Without a running timer, what was saved in use would never end.
void Unlockable::restartTimersInUse(const TimerInfoPersistableData* saved) const {
    const auto wasRunning = [&](TimerInfoPersistableData::Slot TimerInfoPersistableData::*slot) {
        const TimerPersistableData* timer = saved ? FirstOf(saved->*slot) : nullptr;
        return timer && timer->HasStarted;
    };
    if (TimerInfo.DurationTimer && !wasRunning(&TimerInfoPersistableData::DurationTimer))
        TimerInfo.DurationTimer->StartTimer();
    if (!wasRunning(&TimerInfoPersistableData::CoolDownTimer))
        startCoolDown();
}

} // namespace Ravelnor::GameSystems
