#pragma once

#include "framework/gamesystems/unlockables/Unlockable.h"

namespace Ravelnor::GameSystems {

/// The whole progression object: a hero, an enemy, an item, a chest, a world, an upgrade, a rank.
///
/// To a LevelerBase it adds unlockables, whose modifiers multiply its stats and costs or feed its attribute bonuses;
/// prestige levelers, whose levels scale its stats; temporary effects; and a look. Its unlockables are the components
/// on its own object, or else those under its child "Unlockables".
class Leveler : public LevelerBase {
public:
    /// Temporary effects stand at the end while they last. Walk a copy if one can end meanwhile.
    UnlockableList Unlockables;

    /// A hero's first counts its stars, and its second its rank.
    LevelerList PrestigeLevelers;
    Ref<Leveler> ParentLeveler;

    /// One of its own or of its prestige levelers' unlockables was unlocked (true) or locked.
    Event<Unlockable&, bool> OnUnlockableUnlocked;

    /// Damage or healing over time is due.
    Event<Leveler&, Unlockable&> OnUnlockableOnTick;

    /// An effect was added (true), or is ending and still in the list.
    Event<Leveler&, bool> OnTemporaryUnlockableAdded;

    // Set-up

    void Describe(Fields& fields) override;
    /// A chest (tagged ItemType_Chest) also needs what the chest screen reads of it, and an item (tagged
    /// ObjectType_Item) its star leveler first among its prestige levelers and an unlockable for display.
    void Check(ContentCheck& check) const override;
    void Initialize() override;
    void Deinitialize() override;
    void SetAttachedUnlockables();

    // The look: that of the unlockable that it last took over, or else its own.

    AssetInfoUI& AssetsUI() { return lookSource ? lookSource->AssetsUI : ownAssetsUI; }
    AssetInfoGame& AssetsGame() { return lookSource ? lookSource->AssetsGame : ownAssetsGame; }

    /// That of an active prestige leveler; else its highest unlocked one for display; else its lowest; else null.
    Unlockable* GetUnlockableForDisplay() const;

    // Levels

    void SetActive(bool active) override;

    /// Also locks the unlockables above the level, and unlocks the automatic ones up to it.
    void SetLevel(int level, bool shouldActivateIfInActive, bool raiseEvents) override;

    /// Both end its temporary effects.
    void Reset(bool includePrestige, bool resetActive) override;
    void Reset(bool includePrestige, bool resetActive, bool includeUnlockables, bool includeAssets);

    // Unlockables. Temporary effects are left out unless asked for.

    UnlockableList GetUnlockables() const;
    UnlockableList GetUnlockedUnlockables(bool unlocked) const;

    /// The first locked one whose level is reached: a required one; any one. Null for none.
    Unlockable* GetNextRequiredUnlockable() const;
    Unlockable* GetAvailableUnlockables() const;

    bool UnlockedUnlockableExists() const;

    /// The price is in the global values. The stats are shared, and overwritten by the next question.
    StatList GetCostsForUnlockableGlobal(const Unlockable& unlockable);
    void SubtractCostForUnlockable(Stat& availableStat, const Unlockable& unlockable);
    void SubtractCostsForUnlockable(const StatList& availableStats, const Unlockable& unlockable);

    // Temporary effects

    /// Puts a copy of the ability on this leveler until its duration ends, or lengthens the one that is there.
    Unlockable& AddTemporaryUnlockable(const Unlockable& unlockable);
    UnlockableList GetTemporaryUnlockables() const;

    /// As if each had run its course.
    void EndTemporaryUnlockables();

    /// Whether some effect on it carries this value, such as EffectType_Stun. It makes no list.
    bool HasTemporaryUnlockable(AttributeValue value) const;

    // Stats and bonuses

    /// The level-up costs and the stats only, after an unlockable has changed.
    void RecalculateStatsForCurrentLevel(const Unlockable* unlockable);

    const StatList& StatsForLevelGlobal(int level, bool readOnly) override;
    void SetCacheValid(bool valid) override;

    /// The factor of an unlockable with the curves of its levelers. The code counts when there is no stat.
    double GetUnlockableMultiple(const Unlockable& unlockable, const Stat* stat, StatCode statCode, bool isCost) const;

    /// Its tags (or those of an unlockable's modifier) and its own bonuses. With a code, only the bonuses to that stat.
    AttributeList GetAttributesComputed(const Unlockable* unlockable, StatCode statCode) const;
    AttributeList AttributesComputed() const { return GetAttributesComputed(nullptr, StatCode::Null); }

    /// The same with the bonuses of the global levelers; the whole factor is in ValueNumberGlobal. The plain question,
    /// which combat asks at every hit, is answered from a cache. Hold the pointer while reading.
    std::shared_ptr<const AttributeList> GetAttributesComputedGlobal(const Unlockable* unlockable, StatCode statCode);
    std::shared_ptr<const AttributeList> AttributesComputedGlobal() {
        return GetAttributesComputedGlobal(nullptr, StatCode::Null);
    }

    /// With the bonuses for other kinds of unit, too.
    AttributeList AttributesComputedGlobalUnfiltered() const;

    /// The product of the bonuses "for" any of these tags: of their own factors, or of their global ones.
    static double GetStatMultiplierWithAttributes(const AttributeList& attributesForStat,
                                                  const AttributeList& theseAttributes);
    static double GetStatMultiplierWithAttributesGlobal(const AttributeList& globalAttributesForStat,
                                                        const AttributeList& theseAttributes);

    // The saved record

    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    bool canMeetCosts(const StatList& availableStats, int numberOfLevels, const Unlockable* unlockable) override;
    bool onLevelReached(bool raiseEvents, bool raiseUnlockEvents) override;
    void calculateStatForLevel(int level, Stat& stat, const Curve& curve, bool isCost, bool readOnly) override;
    void calculateStatsForCurrentLevel(const StatList& list, const Curve& curve, bool isCost, bool readOnly) override;

private:
    void checkChest(ContentCheck& check) const;
    void checkItem(ContentCheck& check) const;

    template <class Test>
    Unlockable* findUnlockable(Test test) const {
        for (const Ref<Unlockable>& each : Unlockables)
            if (Unlockable* unlockable = each.Get(); unlockable && test(*unlockable))
                return unlockable;
        return nullptr;
    }
    template <class Test>
    UnlockableList selectUnlockables(Test test) const {
        UnlockableList chosen;
        for (const Ref<Unlockable>& each : Unlockables)
            if (each && test(*each))
                chosen.push_back(each);
        return chosen;
    }

    /// Whether, as a prestige leveler, it acts on its parent.
    bool countsAsPrestige() const { return IsActive && CurrentLevel > 0; }

    void setUpPrestigeLeveler(Leveler& prestige);
    void setUpUnlockable(Unlockable& unlockable);
    void warnIfDuplicate(const Unlockable& unlockable) const;
    void ensureCarrier(const StatModifier& modifier);
    void stopVisuals();
    void releaseUnlockables();

    void adoptLook(Unlockable* unlockable);
    void resetLook();

    void unlockableUnlocked(Unlockable& unlockable, bool unlocked);
    void unlockableChanged(Unlockable& unlockable) { RecalculateStatsForCurrentLevel(&unlockable); }
    void recalculateForAll() { RecalculateAllStatsAndCostsForCurrentLevel(true, false); }
    bool unlockAutoUnlockables(bool raiseEvents);
    void pauseAbilitiesInUse(bool pause);
    std::vector<Price> pricesOf(const Unlockable& unlockable);

    Unlockable& cloneAsEffect(const Unlockable& source);
    void endTemporaryUnlockable(Unlockable& effect, bool affectsGlobal, bool readOnly);

    double prestigeFactor(double baseValue, StatCode code) const;
    void addStatModifiersFromUnlockables(Stat& stat, bool isCost, bool readOnly) const;

    struct BonusFilter;
    void addOwnBonuses(AttributeList& attributes, const BonusFilter& filter) const;
    void addBonusesOf(const Unlockable& unlockable, AttributeList& attributes, const BonusFilter& filter) const;
    void addGlobalBonuses(AttributeList& attributes, const BonusFilter& filter) const;
    AttributeList getAllAttributesGlobal(const Unlockable* unlockable, StatCode statCode, bool filterBonusFor) const;

    AssetInfoUI ownAssetsUI;
    AssetInfoGame ownAssetsGame;
    Ref<Unlockable> lookSource;
    std::shared_ptr<const AttributeList> cacheAttributesGlobal;
    CacheState attributesCache;
    Ref<Stat> unlockableCostOverride; // prices every unlockable that has a fixed price
};

} // namespace Ravelnor::GameSystems
