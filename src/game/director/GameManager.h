#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"
#include "framework/gamesystems/stats/StatCode.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/MonoSingleton.h"
#include "framework/utilities/PlatformUtility.h"
#include "game/director/OfflineGains.h"
#include "game/director/ThrottlingCheck.h"
#include "game/director/TutorialHand.h"
#include "game/director/records/RankOnlyModeSettings.h"
#include "game/director/records/SavedLoadout.h"
#include "game/director/records/TipsShown.h"
#include "game/director/screens/OfflineGainsFollowUp.h"
#include "game/director/screens/PortalInfoBattleViewType.h"
#include "game/world/AreaType.h"
#include "game/world/ChallengeDungeonInfo.h"

namespace Ravelnor::Utilities {
class Timer;
}
namespace Ravelnor::GameSystems {
class IAPProduct;
}
namespace Ravelnor::Services {
struct ServiceError;
}

namespace Ravelnor::CurrentGame {

class ConstantsManager;
class Party;
class PartyMember;
class WorldManager;
struct GameManagerPersistableData;

/// The director. It owns the player's state, starts the game, keeps the party fighting one battle after another, and
/// makes up for the time that the player was away. Its source files are in manager/, one for each heading below.
///
/// It does nothing frame by frame: everything runs from Init, from the events that Init wires, and from routines.
/// It reaches the screens through DirectorScreens.
class GameManager : public MonoSingleton<GameManager> {
public:
    // Authored
    std::string InitialActiveHeroId;
    Ref<Party> HeroesActive;
    Ref<Party> GuardiansActive;
    Ref<Leveler> EssenceUpgradesLeveler;
    Ref<Timer> TimerPortalCoinRecharge;
    Ref<Timer> TimerPortalTrueDeathRecharge;
    Ref<Timer> TimerPortalRenewalRecharge;
    Ref<Timer> TimerRaidExpires;
    Ref<Timer> TimerChallengeDungeonExpires;
    Ref<Timer> TimerDailyChest; ///< the chest is ready while it is not running

    // Gathered from the scene at start-up, in the scene's order, and unchanged afterwards
    std::vector<Ref<Leveler>> Heroes;
    std::vector<Ref<Leveler>> Guardians;
    std::vector<Ref<Leveler>> Gear;
    std::vector<Ref<Leveler>> GearEnemies;
    std::vector<Ref<Leveler>> Chests;
    std::vector<Ref<Leveler>> Boosts;
    std::vector<Ref<Leveler>> GlobalLevelers; ///< all of these and the bonuses: whatever the director saves
    std::vector<Ref<Stat>> GameStats;
    std::vector<Ref<Stat>> Currencies;
    std::vector<Ref<Quest>> Quests; ///< the game's own
    std::vector<Ref<Quest>> AllQuests;
    std::vector<Ref<IAPProduct>> IapProducts;
    /// The levelers whose bonuses apply to every unit. The parties enter their members in it, so it is shared.
    std::shared_ptr<std::vector<Ref<Leveler>>> GlobalLevelersForStats = std::make_shared<std::vector<Ref<Leveler>>>();

    // The edition
    Utilities::GamePlatform GamePlatform = Utilities::GamePlatform::None;
    float PlatformAudioMultiplier = 1; ///< on the default music volume

    // Clocks, in seconds
    std::int64_t TimeFirstSession = 0; ///< in ticks of universal time
    std::int64_t TimePlayedRealTime = 0;
    std::int64_t TimePlayedRealTimeThisReset = 0;
    std::int64_t TimePlayedGameTime = 0;
    std::int64_t TimePlayedGameTimeThisReset = 0;
    std::int64_t LastPlayerAction = 0; ///< how long ago
    bool IsIdle = false;

    // The battle cycle
    bool HasRetreated = false;           ///< the party farms the stage below a boss
    bool ReceivedItemLastBattle = false; ///< worth a save at the next area
    bool IsUsingPortal = false;          ///< set by the portal buttons, which ignore presses until it is cleared
    bool IsResetting = false;
    bool RankOnlyMode = false;
    AreaType CurrentLoadoutAreaType = AreaType::Null; ///< the kind of place that the party was last swapped for

    // Settings, purchases and offers
    bool OfflineStagingAllowed = true;
    bool HasPermanentBoosts = false;
    int GoldBuysThisReset = 0;
    bool CanShowStarterOffer = true;
    DateTime LastTimeShownStarterOffer;
    CurrentGame::TipsShown TipsShown;
    std::optional<CurrentGame::ChallengeDungeonInfo> ChallengeDungeonInfo;

    Event<GameManager&, bool> OnCacheInvalidated; ///< whether global values are affected
    Event<GameManager&, bool> OnRankOnlyModeChanged;
    Event<GameManager&, bool> OnIsIdleChanged;

    void Describe(Fields& fields) override;
    void Init() override;
    std::unique_ptr<PersistableData> GetPersistableData() override;
    void LoadFromPersistedData(const PersistableData* data, std::string_view json) override;

    bool IsBrowserEdition() const { return GamePlatform == Utilities::GamePlatform::Brastovane; }
    /// The leveler whose level is the main world's stage, wherever the party is.
    static Leveler& MainWorldLevel();
    /// The main world's own record, which a true death clears. The game's `Highest` statistic is that of all time.
    static Stat& HighestStageThisLife();
    /// The player's balance of a currency, and the game's `Total` statistic with a tag. Each throws if there is none.
    Stat& Balance(StatCode currency) const;
    Stat& Total(AttributeValue tag) const;

    // Portals and resets
    void PortalToLocation(std::string location);
    /// Steps back from a boss, or returns to it. Ignored while the party is passing through a portal.
    void Retreat(bool retreat);
    void Reset(bool bonusWatchedAd, bool bonusPaidGems, bool trueDeath);
    double GetBaseShardsForReset() const;
    double GetBaseEssenceForReset() const;
    /// What a reset would pay now, before any bonus for a video or gems.
    double GetRewardForReset(bool trueDeath) const;
    void SubtractPortalCoins(double amount);
    /// These may exceed the slots.
    void AddPortalCoins(double amount);

    // The store
    /// The gold of a gold pack: what the next levels of the party's highest-level hero cost. 0 with nobody in the
    /// party.
    double GoldPackAmount() const;

    // Units
    /// Null before the first is summoned.
    Leveler* GetActiveGuardian() const;
    static void PauseTimers(Leveler& leveler, bool pauseBuffsDebuffs);
    /// Rewinds the unit's cool-downs; `randomize` leaves only a random share of each, so that units act out of step.
    static void SetTimersTimeLeftToDefaultDuration(Leveler& leveler, bool randomize);
    /// Scales a unique item's bonuses by its stars. With `storeDefaultValue` it can be done again for other stars.
    static void AutoSetStatsForUniqueItems(Leveler& leveler, bool storeDefaultValue);

    // Loadouts and rank-only mode
    void SaveLoadout();
    void AddSavedLoadout(SavedLoadout savedLoadout);
    std::optional<SavedLoadout> GetSavedLoadout(std::string_view id, bool partial) const;
    void LoadLoadout(std::string_view id);
    void SetToStagingLoadout();
    void DoRankOnlyMode(bool rankOnlyMode);

    // Presence and absence
    void PlayerTookAction();
    void ProcessApplicationPause(bool pauseStatus);
    /// Pays for the time since the last session, through the dialog or as loot. True when the stage moved.
    bool DoOfflineGains(bool showScreen);

    // Guidance
    void ShowHand(HandSpot spot) { hand.Show(spot); }
    void HideHandIcon() { hand.Hide(); }
    bool IsHandShowing() const { return hand.IsShowing(); }
    HandSpot CurrentHandSpot() const { return hand.Spot(); }
    void ShowTip(ShowTipType showTipType);

    // Services
    void CheckHighestGameStat(AttributeValue attributeValue, int value);
    void GooglePlayGameServicesAuthenticateThenCloudLogin();
    /// Logs in to the cloud backend with what the edition signs in with. The credentials are a secret.
    void CloudLogin(const std::string& credentials);
    /// Whether the offer for new players may be shown now.
    bool CanWeShowStarterOffer() const;
    /// For the offline gains dialog as it closes: the rating prompt when it is due, else the starter offer where the
    /// edition sells it and it may be shown now.
    OfflineGainsFollowUp FollowUpToOfflineGains(bool ratingPromptDue) const;

protected:
    void OnStart() override;
    void OnPause(bool paused) override { ProcessApplicationPause(paused); }

private:
    // Start-up
    void adoptPlatform();
    void handListsToWorld();
    void registerRecords();
    void loadSave();
    void activateFirstHeroes();
    void fillEmptyHeroParty();
    Stat& sessionsPlayed() const;
    void countSession();
    void welcomeNewPlayer();
    void reportToPortal(bool isFirstSession) const;
    void startMonitors();

    // Content preparation
    void customInitForPlatform();
    void prepareContent();
    void buildHero(Leveler& hero, const WorldManager& world, ConstantsManager& constants);
    void prepareGear();
    /// Ties each star tier of the hero's rank to quests of the hero's own.
    void setHeroStarsUnlockablesRequiredHeroQuests(Leveler& hero);
    /// Sets the heroes' level, rank and rage caps from their stars and the wards owned.
    void setHeroMaxLevels();
    void setAllQuests();
    void adjustQuestRequirementsForBrastovane();
    void adjustQuestRequirementsForMobile();
    void fixPostLaunchQuests();

    // Event wiring. Content preparation calls the first two, for each hero and once the global lists are complete.
    void subscribeToHero(Leveler& hero);
    void subscribeToParties();
    void subscribeToPlay();
    void subscribeToPersistence();
    void subscribeToBoosts();
    void onHeroLevelUp(Leveler& hero, int oldLevel, int newLevel);
    void onHeroPartyChanged(PartyMember& member, bool added);
    void pauseOtherSpeedBoosts(const Leveler& running);

    // The saved record. The steps of the repair also serve after a load from the cloud.
    void writeProgress(GameManagerPersistableData& record) const;
    void readProgress(const GameManagerPersistableData& record);
    void readTimers(const GameManagerPersistableData& record);
    void readCounters(const GameManagerPersistableData& record);
    void readLoadouts(const GameManagerPersistableData& record);
    void repairAfterLoad();
    void recheckUnlocks();
    void restoreRankOnlyFlag();
    void fixHeroHp();
    /// Tags the items whose bonuses are unlocked as equipped, and takes off those beyond the limit.
    void restoreEquippedItems(int limit);
    void killHeroTimers();
    void addChestBadgeIfWaiting();

    // Loadouts and rank-only mode
    /// Leaves the hero party only the global bonuses that count in such a place.
    void limitPartyBonuses(AreaType areaType, bool recalculateStats);

    // Caches and pools
    static void resetObjectForPool(Component* object, std::string_view name);
    void invalidateCache(bool affectsGlobal);
    Routine invalidateCacheInSeconds(float seconds, bool affectsGlobal);

    // The battle cycle. An empty location is the current one.
    /// Starts startBattle in place of any preparation that is under way.
    void prepareBattle(bool newArea, std::string location, bool persistData);
    Routine startBattle(bool newArea, std::string location, bool persistData);
    void saveAtNewArea();
    static void playProperMusic();
    void matchPartyToLocation();
    void onReadyForBattle();
    void prepareForNextBattle(bool won, bool allowPersistData);
    void advanceAfterWin(bool persistData);
    void fallBackAfterLoss(bool persistData);
    void returnToMainWorld(bool won, bool persistData);
    /// Stops whatever the cycle is doing, without a result. The caller prepares the next battle.
    void stopCurrentBattle();
    void interuptNewBattle();
    void autoCollectAndRaiseEndBattleEvent();
    Routine showPortalInfoBattleView(bool won, std::string worldId, PortalInfoBattleViewType type, float delay);
    /// Stops the battle and the music, and opens the portal. Once the party is through, `arrive` prepares a battle.
    Routine passThroughPortal(std::function<void()> arrive);

    // Auto-play boosts
    Routine monitorAutoRage();
    void autoBuyUpgradeIfEnabled();
    void autoLevelUpIfEnabled();

    // The parties
    void heroActivated(Leveler& hero);
    Routine addPartyMember(Ref<PartyMember> partyMember);
    void setNextActiveGuardian();
    void summonGuardian(Leveler& guardian);

    // Clocks
    Routine monitorGameSpeed();
    void adjustEarlyGameSpeedMultiplier();
    Routine monitorTimePlayedRealTime();
    Routine monitorTimePlayedGameTime();
    Routine monitorForIdle();
    Routine monitorForThrottling();

    // Timers and portal coins
    void subscribeToTimers();
    void startTimers();
    void setRaidTimer(bool elapsed);
    void setChallengeDungeonExpiresTimer(bool elapsed);
    void startTimerPortalCoinRechargeTimer();
    void rechargePortalCoins(int periods);
    void keepPortalCoinsRecharging();
    void setMaxPortalCoinSlots();

    // Absence
    void closeSession();
    void resumeSession();
    void catchUpTimers();
    /// The next resume or payment counts the absence from this instant.
    void markPause(DateTime pausedAt);
    void stampLastSession(DateTime end);
    Absence describeAbsence() const;
    void catchUpOnAbsence(bool showScreen);
    void OnBoostTimerElapsedOffline(Unlockable& unlockable, int times, DateTime startTime, DateTime endTime);
    Routine showOfflineGainsScreen(OfflineGains gains);
    void handOverOfflineGains();

    // Resets
    void startOver(bool trueDeath, double reward);
    void settleTrueDeath(double essence);
    bool resetSummonsGuardian(bool trueDeath) const;
    void countReset(bool trueDeath);
    Routine concludeReset(bool trueDeath, double reward);
    void presentReset(bool trueDeath, double reward);

    // Services
    enum class HeroGain { Level = 1, Rank = 2, Evolution = 3 };
    void heroLevelRankEvolveUp(Leveler& parentLeveler, LevelerBase& leveler, HeroGain type, int oldLevel, int newLevel);
    void subscribeToEventsForBadges();
    void subscribeToEventsForBadgesBoosts();
    void setAnalytics();
    void uploadAnalytic(const Stat& stat, double newValue);
    void onHighestStageRaised(const Stat& highest, double reached);
    void analyticsBoostUsed(const Unlockable& unlockable, InUseType inUseType);
    void analyticsPurchaseSuccessful(const IAPProduct& product);
    void analyticsRewardVideoWatched(const std::string& placementId);
    void reportItemsFound(const Leveler& item);
    void reportChestGained(const Leveler& chest);
    void reportQuestsCompleted();
    /// One figure to the backend while logged in; a refusal is only logged.
    void sendStatistic(const char* name, int value);
    void subscribeToCloud();
    void nimbrelOnLoginResult(const std::string& playerId);
    void nimbrelOnError(const Services::ServiceError& error);
    void prepareForCloudDocument();
    void applyCloudSave();
    void equipItemsOfCloudSave();
    void getCurrencyFromAdmin();
    void handdlePurchaseSuccess(IAPProduct& product);
    void grantPermanentBoosts();
    void grantPackage(StatCode code);
    Routine showTip(ShowTipType showTipType);
    Routine persistAfterDelay(float delay, bool saveToCloud);
    Routine monitorTimeSinceLastCloudSave();
    Routine monitorEmergencyPersist();
    Routine monitorEmergencyPersistCloud();
    /// Sends the save, and counts the time since from 0 again. Skipped until a cloud load has answered, so that a fresh
    /// game cannot overwrite the player's own save in the cloud.
    void persistToCloud();
    static bool mayPersistToCloud();

    // Authored
    int gameVersionCode = 0;
    float gameSpeed = 1; // any other value overrides the bonuses and the early game's speed
    Ref<Timer> timerGuardian;
    TutorialHand hand;

    // Found at start-up
    float scaleMultiplier = 1; // of units on the battlefield
    std::vector<Ref<Stat>> owedStats;
    std::vector<Ref<Leveler>> gearWards;
    Ref<Stat> portalCoins;
    Ref<Stat> statHighestHeroLevel;
    Ref<Stat> statHighestStage;
    std::vector<Ref<Stat>> statsWithStartingAmount; // saved even at 0, or the amount would come back

    // Saved
    int sessionCount = 0;
    int portalSlotsBought = 0;
    std::optional<std::vector<SavedLoadout>> savedLoadouts;
    std::optional<std::vector<RankOnlyModeSettings>> rankOnlyModeSettings; // absent while the mode is off

    // The battle cycle
    RoutineHandle preparation;
    RoutineHandle moveIn;
    RoutineHandle passage; // through a portal, until the battle beyond it is prepared
    bool currentlyChangingRankOnlyMode = false;
    bool invalidateCacheScheduled = false;
    bool invalidateCacheScheduledGlobal = false;
    Ref<Leveler> nextActiveGuardian; // summoned by the next reset

    // This session
    DateTime sessionStart;
    DateTime timeLastPaused;
    DateTime lastTimeMonitorGameTimeRealTimeTick;
    ThrottlingCheck throttling;
    float earlyGameSpeedMultiplier = 1;
    std::int64_t lastTimePersistedToCloud = 0; // seconds ago
    ExpiredOfflineBoosts expiredOfflineBoosts;
    std::vector<OfflineGains> unannouncedGains; // on their way to the dialog
    // As they stood before the dialog's gold, so that an older save from the cloud cannot take the gains away.
    int currentStageAfterOfflineGainScreen = 0;
    double currentGoldAfterOfflineGainScreen = 0;
};

} // namespace Ravelnor::CurrentGame
