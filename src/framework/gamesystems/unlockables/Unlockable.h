#pragma once

#include "framework/gamesystems/levelers/LevelerBase.h"
#include "framework/gamesystems/looks/AssetInfoGame.h"
#include "framework/gamesystems/looks/AssetInfoUI.h"
#include "framework/gamesystems/unlockables/StatModifier.h"

namespace Ravelnor::GameSystems {

/// How an unlockable is used.
RAVELNOR_ENUM(UnlockType, Passive = 0, Active = 1, ActiveConsumable = 2, ActiveTargetable = 3);

RAVELNOR_ENUM(InUseType, Null = 0, InUse = 1, NotInUse = 2, Paused = 3);

/// Something that a leveler owns and unlocks: an upgrade, an ability with a duration and a cool-down, a consumable, an
/// item's bonus, a boost. Its leveler applies its modifier while it counts. A temporary effect is a copy of one.
class Unlockable : public Utilities::PersistableObject {
public:
    std::string UnlockableName;
    std::string Description;
    std::string DescriptionLong;
    bool UseForDisplay = false; ///< it may stand for its leveler, which then takes over its look
    UnlockType UnlockableType = UnlockType::Passive;
    UnlockDisplayType DisplayType = UnlockDisplayType::Unlock;
    AttributeList Attributes;
    AssetInfoUI AssetsUI;
    AssetInfoGame AssetsGame;

    int UnlockLevel = 0; ///< of the parent leveler
    QuestList RequiredExternalQuests;
    bool Required = false;
    bool AutoUnlock = false;
    bool Unlocked = false;

    /// Its price is that of the parent's level UnlockLevel times the multiple, or the override when that is not 0.
    float CostToUnlockMultiple = 1;
    double CostOverride = 0;
    StatTypeRef CostOverrideStatType;

    GameSystems::StatModifier StatModifier;
    Ref<LevelerBase> Leveler; ///< its own levels, which scale the modifier; may be missing
    Ref<GameSystems::Leveler> ParentLeveler;
    Ref<Unlockable> TriggersUnlockable; ///< the one that it sets off
    Ref<Unlockable> ParentUnlockable;   ///< the one that sets it off

    GameSystems::TimerInfo TimerInfo; ///< only the cool-down and the duration are used
    Ref<Stat> InventoryCount;
    bool IsAutoUse = false;
    InUseType CurrentUseType = InUseType::Null;

    /// A pooled copy goes back with its leveler, and returns to these names.
    bool IsPooled = false;
    std::string DefaultId;
    std::string DefaultReferenceName;
    std::string DefaultUnlockableName;

    Event<Unlockable&, bool> OnUnlocked; ///< false when it was locked
    Event<Unlockable&> OnIsUnlockable;
    Event<Unlockable&> OnDurationElapsed;
    Event<Unlockable&, int, DateTime, DateTime> OnDurationElapsedOffline; ///< periods, start and end
    Event<Unlockable&> OnCoolDownElapsed;
    Event<Unlockable&, InUseType> OnUseTypeChanged;
    Event<Unlockable&> OnLevelUp;
    Event<Unlockable&> OnLevelChanged;

    void Describe(Fields& fields) override;

    /// Acts once, until Deinitialize brings a pooled copy back to what it was then.
    void Initialize() override;
    void Deinitialize();

    void SubscribeToEvents(bool subscribe);

    /// Puts the quests of this list in place of the required ones with the same ids. Acts once.
    void SetRequiredExternalQuests(const QuestList& externalQuests);

    /// The unit that owns it: the parent leveler, or that one's parent when it is a prestige leveler.
    Ref<GameSystems::Leveler> RootLeveler() const;

    /// Whether it is an effect that Leveler::AddTemporaryUnlockable put on a unit.
    bool IsTemporary() const { return HasValue(StatModifier.Attributes, AttributeValue::EffectType_AddedByLeveler); }

    /// Whether its level is reached and its quests are complete, be it unlocked already or not.
    bool IsUnlockable() const;
    void Unlock(bool raiseEvents);

    /// Resets its own leveler and kills its timers. The use state stays.
    void Lock(bool raiseEvents);

    bool CanUse() const;
    void Use();
    void Pause(bool pause);
    void SetAutoUse(bool isAutoUse);

    /// Whether its modifier changes anything just now.
    bool IsModifierInForce() const {
        return Unlocked && StatModifier.Multiple != 0 && StatModifier.Multiple != 1 &&
               (UnlockableType == UnlockType::Passive ||
                (UnlockableType == UnlockType::Active && CurrentUseType == InUseType::InUse));
    }

    /// The modifier's factor at a level of its own leveler; 0 is the current one.
    double GetStatModifierMultiple(int level) const;

    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

private:
    void rememberDefaults();
    void restoreDefaults();
    void warnAboutContent() const;
    void useIfAutomatic();
    void setUseType(InUseType useType);
    void startCoolDown() const;
    void restartTimersInUse(const TimerInfoPersistableData* saved) const;
    void takeUpPlay();

    void coolDownElapsed();
    void durationElapsed(Utilities::Timer& timer);
    void durationElapsedOffline(Utilities::Timer& timer, int times, DateTime start, DateTime end);
    void ownLevelUp() { OnLevelUp.Raise(*this); }
    void ownLevelChanged() { OnLevelChanged.Raise(*this); }
    void parentLevelUp(LevelerBase& parent, int oldLevel, int newLevel);

    bool externalQuestsSet = false;
    bool defaultUnlocked = false;
    bool defaultAutoUnlock = false;
    int defaultUnlockLevel = 0;
    float defaultStatModifierMultiple = 0;
};

using UnlockableList = std::vector<Ref<Unlockable>>;

} // namespace Ravelnor::GameSystems
