#pragma once

#include "framework/gamesystems/levelers/CacheState.h"
#include "framework/gamesystems/levelers/CostInfo.h"
#include "framework/gamesystems/levelers/CurveInfo.h"
#include "framework/gamesystems/levelers/LevelerPersistableData.h"
#include "framework/gamesystems/unlockables/UnlockDisplayType.h"

#include <unordered_map>

namespace Ravelnor::GameSystems {

class Leveler;
class Unlockable;

using LevelerList = std::vector<Ref<Leveler>>;

/// Anything that has a level, with stats and costs that follow it through curves. Its owner calls Initialize once.
///
/// There are three kinds of stat. The authored ones always hold the values of the current level. The working copies
/// answer for any level and are overwritten by the next question, even one asked from a listener: keep numbers, not
/// lists. The cached global stats hold the current level with every bonus. Copies keep their address and their Value,
/// which is where a unit's HP and rage (global stats) and its XP (cost copies) live.
class LevelerBase : public Utilities::PersistableObject {
public:
    int MaxLevels = 0;
    int CurrentLevel = 0; ///< writing it recalculates nothing; see SetLevel

    /// From 2 up, these are added to the level that the curves are asked for.
    int BaseLevelForCurveStats = 0;
    int BaseLevelForCurveCosts = 0;

    /// What must be active or complete before it unlocks. The first of the levelers must also have the level.
    std::vector<Ref<LevelerBase>> RequiredExternalLevelers;
    int RequiredExternalLevelersLevel = 0;
    QuestList RequiredExternalQuests;

    GameSystems::TimerInfo TimerInfo;
    GameSystems::CostInfo CostInfo;
    GameSystems::CurveInfo CurveInfo;
    StatList Stats;
    StatList GameStats; ///< its own statistics
    QuestList GameQuests;
    AttributeList Attributes;

    // These change through SetActive, SetAutoUse, LevelUp and Boost.
    bool IsActive = false; ///< owned and in play; this is not the scene object's switch
    bool IsAutoUse = false;
    bool IsLevelingUp = false;
    bool IsBoosting = false;

    bool IsUnlocked = false;    ///< its requirements are met
    bool HasBeenActive = false; ///< since its last full reset
    bool AutoLevelUp = true;    ///< AddStat levels up when the first cost is full
    std::string InactiveStatusDescription;
    UnlockDisplayType DisplayType = UnlockDisplayType::Unlock;
    float BoostMultiple = 1;

    /// The levelers whose bonuses it takes up. The owner hands out one list to all, and may go on changing it.
    std::shared_ptr<const LevelerList> GlobalLevelers;

    Ref<Stat> GenericStatForCloning;
    bool PoolClonedStats = true;
    float CacheTimeout = 1.5f;         ///< in seconds of real time
    bool IsStaticLevelUpCosts = false; ///< bulk prices may remember each level's price until something changes

    /// The walk that the unit's figure is on, in ticks of universal time.
    Vec2 MovingToPosition;
    std::int64_t MovingUntilTicks = 0;

    Event<LevelerBase&, int, int> OnLevelUp; ///< the old level and the new
    Event<LevelerBase&, int, int> OnLevelChanged;
    Event<LevelerBase&> OnIsLevelingUp;
    Event<LevelerBase&> OnIsUnlocked;
    Event<LevelerBase&> OnIsActive;
    Event<LevelerBase&> OnDeactivated;
    Event<LevelerBase&> OnUsed;
    Event<LevelerBase&> OnUsedCoolDownElapsed;
    Event<LevelerBase&, int> OnUsedCoolDownElapsedOffline; ///< the number of periods
    Event<LevelerBase&> OnInactiveDurationElapsed;
    Event<LevelerBase&> OnBoostElapsed;
    Event<LevelerBase&, bool> OnStatsAndCostsRecalculated; ///< whether it reaches other levelers' global values
    Event<LevelerBase&> OnReset;

    // Set-up

    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override;
    void Initialize() override;

    /// Drops its listeners and gives its copies back to the pool, when it leaves play.
    virtual void Deinitialize();

    // Levels

    int NextLevel() const { return ToInt(CurrentLevel + 1.0); }

    /// Charges nothing. False at the highest level, and for a timed level-up, whose level arrives later.
    bool LevelUp(bool raiseEvents);
    void LevelUpInstant();

    /// A level outside 0 to MaxLevels is ignored.
    virtual void SetLevel(int level, bool shouldActivateIfInActive, bool raiseEvents);

    void SetBaseLevelForCurve(int level, bool isCosts);

    /// Adds to the first level-up cost, and levels up when that is full.
    void AddStat(double value);

    /// Back to level 1, locked and with its timers killed.
    virtual void Reset(bool includePrestige, bool resetActive);

    // Activity and use

    virtual void SetActive(bool active);

    /// Starts the cool-down and raises OnUsed.
    void Use();
    bool CanUse() const { return IsActive && !CurrentlyInUse(); }
    bool CurrentlyInUse() const { return HasStarted(TimerInfo.CoolDownTimer); }
    void SetAutoUse(bool isAutoUse);

    /// Multiplies the stats by BoostMultiple while the boost timer runs.
    void Boost();

    // Stats. The singular forms give the first of the list, and throw when it is empty.

    Stat& MainStat() const { return first(Stats); }

    const StatList& GetStatsForLevel(int level);
    const StatList& StatsForLevel(int level) { return GetStatsForLevel(level); }
    const StatList& StatsNextLevel() { return GetStatsForLevel(NextLevel()); }
    Stat& StatForLevel(int level) { return first(GetStatsForLevel(level)); }
    Stat& StatNextLevel() { return StatForLevel(NextLevel()); }

    virtual const StatList& StatsForLevelGlobal(int level, bool readOnly);
    const StatList& StatsNextLevelGlobal() { return StatsForLevelGlobal(NextLevel(), true); }
    Stat& StatForLevelGlobal(int level) { return first(StatsForLevelGlobal(level, true)); }
    Stat& StatNextLevelGlobal() { return StatForLevelGlobal(NextLevel()); }

    /// The cached global stats, refreshed when due; without events; refreshed now.
    const StatList& StatsGlobal() { return getStatsGlobal(true, false); }
    const StatList& StatsGlobalReadOnly() { return getStatsGlobal(true, true); }
    const StatList& StatsGlobalLive() { return getStatsGlobal(false, false); }
    Stat& StatGlobal() { return first(StatsGlobal()); }

    /// Set it to false when one of its global levelers has changed.
    bool CacheValid() const { return statsCache.IsValid; }
    virtual void SetCacheValid(bool valid);

    void RecalculateAllStatsAndCostsForCurrentLevel(bool affectsGlobal, bool readOnly);

    // Costs: those of a level-up, or the activation cost while it is inactive and has one.

    const StatList& Costs();
    Stat& Cost() { return first(Costs()); }
    Ref<Stat> ReactivateCost() const { return CostInfo.ReactivateCost; }

    const StatList& GetCostsForLevel(int level);
    const StatList& CostsForLevel(int level) { return GetCostsForLevel(level); }
    const StatList& CostsNextLevel() { return GetCostsForLevel(NextLevel()); }
    Stat& CostForLevel(int level) { return first(GetCostsForLevel(level)); }
    Stat& CostNextLevel() { return CostForLevel(NextLevel()); }

    const StatList& CostsForLevelGlobal(int level);
    const StatList& CostsGlobal() { return CostsForLevelGlobal(CurrentLevel); }
    const StatList& CostsNextLevelGlobal() { return CostsForLevelGlobal(NextLevel()); }
    Stat& CostForLevelGlobal(int level) { return first(CostsForLevelGlobal(level)); }
    Stat& CostGlobal() { return CostForLevelGlobal(CurrentLevel); }
    Stat& CostNextLevelGlobal() { return CostForLevelGlobal(NextLevel()); }

    /// The authored cost, with its global value brought up to date.
    Stat& CoolDownTimeCostGlobal();

    // Buying. Check first, then pay, then level up.

    bool CanLevelUp(Stat& availableStat) { return canMeetCosts({availableStat}, 1, nullptr); }
    bool CanLevelUp(const StatList& availableStats, int numberOfLevels) {
        return canMeetCosts(availableStats, numberOfLevels, nullptr);
    }
    bool CanUnlockUnlockable(Stat& availableStat, const Unlockable& unlockable) {
        return canMeetCosts({availableStat}, 1, &unlockable);
    }
    bool CanUnlockUnlockable(const StatList& availableStats, const Unlockable& unlockable) {
        return canMeetCosts(availableStats, 1, &unlockable);
    }

    void SubtractCostsForLevel(const StatList& availableStats, int numberOfLevels);
    void SubtractCostForLevel(Stat& availableStat, int numberOfLevels);

    /// The first cost, with the price of that many levels as its global value. A start of 0 is the next level.
    Stat& CostForMultipleLevelsGlobal(int levels, int startLevel);

    /// The same for as many levels as the wallet pays for, 500 at most; the next level's price when that is none.
    Stat& CostForMaximumLevelsGlobal(const Stat* stat, int& maximumLevelsCanAfford);

    // Requirements

    /// The first call has the leveler watch those of the list whose ids it requires. Every call checks.
    void SetRequiredExternalLevelers(const std::vector<Ref<LevelerBase>>& externalLevelers);
    void SetRequiredExternalLeveler(LevelerBase& externalLeveler) { SetRequiredExternalLevelers({externalLeveler}); }
    void SetRequiredExternalQuests(const QuestList& externalQuests);

    /// Also unlocks it when the requirements are met. One that the lists do not hold counts as met.
    bool IsUnlockable() { return IsUnlockable(RequiredExternalLevelers, RequiredExternalQuests); }
    bool IsUnlockable(const std::vector<Ref<LevelerBase>>& externalLevelers, const QuestList& externalQuests);

    bool MeetsExternalLevelerRequirement(const LevelerBase* externalLeveler) const;
    static bool MeetsExternalQuestRequirement(const Quest* externalQuest);
    void SetUnlocked();

    // The saved record

    std::unique_ptr<Utilities::PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const Utilities::PersistableData* data, std::string_view json) override;

protected:
    /// An amount to pay. It is taken out of the working copies, which the wallet's listeners may overwrite.
    struct Price {
        StatTypeRef Currency;
        double Amount = 0;
        bool IsCharged = true;
    };
    static bool canPay(const StatList& wallet, const std::vector<Price>& prices);
    static void pay(const StatList& wallet, const std::vector<Price>& prices);
    static void payFrom(Stat& currency, const std::vector<Price>& prices);

    virtual bool canMeetCosts(const StatList& availableStats, int numberOfLevels, const Unlockable* unlockable);

    /// The level has just changed and nothing is recalculated yet. The result is whether other levelers are affected.
    virtual bool onLevelReached(bool /*raiseEvents*/, bool /*raiseUnlockEvents*/) { return true; }
    bool isLevelInRange(int level) const { return level >= 0 && level <= MaxLevels; }

    virtual void calculateStatForLevel(int level, Stat& stat, const Curve& curve, bool isCost, bool readOnly);
    virtual void calculateStatsForCurrentLevel(const StatList& list, const Curve& curve, bool isCost, bool readOnly);
    void calculateLevelUpCostsAndStats(bool readOnly);

    /// A new copy of the generic stat.
    Stat& getClonedStat(bool pooled);

    void writeRecord(LevelerBasePersistableData& record);

private:
    /// Copies of a list of stats. When the source gets shorter, the spare copies wait with their amounts.
    struct WorkingList {
        struct Copy {
            Ref<Stat> Target;
            Ref<Stat> Source;
        };
        std::vector<Copy> Made;
        StatList Current;
    };

    static Stat& first(const StatList& stats) { return *At(stats, 0); }

    void subscribeToTimers();
    QuestList questsInPlay() const;
    void initializeQuests();
    void takeUpPlay();
    void releaseCopies();

    bool levelUp(bool raiseEvents);
    void moveToLevel(int level, bool raiseEvents, bool raiseUnlockEvents);
    void killTimers();
    void useIfAutomatic();

    void coolDownTimerElapsed();
    void coolDownTimerElapsedOffline(Utilities::Timer& timer, int times);
    void utilityTimerElapsed();
    void levelUpTimerElapsed();
    void boostTimerElapsed();
    void logRaised(const std::string& event) const;

    const Curve& costCurve() const;
    const StatList& getStatsForLevel(int level, const StatList& sources, WorkingList& working, const Curve& curve,
                                     bool isCost);
    void follow(const StatList& sources, WorkingList& working);
    const StatList& getStatsGlobal(bool allowFromCache, bool readOnly);
    void refreshStatsGlobal(bool readOnly);
    double globalCostFactor(const Stat& cost) const;
    Stat& costForLevelGlobal(Stat& cost) const;

    class PriceWalk;
    Stat& sumOfLevels(int costIndex, int levels, int startLevel);
    std::vector<Price> pricesFrom(int level, int numberOfLevels);

    void checkIsUnlockable() { IsUnlockable(); }

    WorkingList tempStats;
    WorkingList tempCosts;
    StatList cacheStatsGlobal;
    CacheState statsCache;
    StatList pooledStats;
    StatList activationCosts;                  // what Costs gives for an inactive leveler
    std::unordered_map<int, double> statCache; // the first cost's global price by level
    bool externalLevelersSet = false;
    bool externalQuestsSet = false;
};

} // namespace Ravelnor::GameSystems
