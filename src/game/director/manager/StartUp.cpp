/*
 * Takes the game from launch to its first battle and does what a session needs once: it counts the
 * session, welcomes a new player, reports milestones and, in the browser, gives the portal its
 * statistics. Init is one fixed sequence around loadSave. Before the load come the platform,
 * content, lists, records and handlers; after it, gaps in the save are filled, such as an empty
 * party, a missing next guardian or a timer that is not running. OnStart handles the store and the
 * sign-in apart from that sequence.
 */
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/store/IAPManager.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/party/Party.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"
#include "services/Analytics.h"
#include "services/PortalPage.h"

#include <span>

namespace Ravelnor::CurrentGame {

namespace {

constexpr int PhoneFrameRate = 60;
constexpr double PortalWelcomeGems = 2500;
constexpr const char* WelcomeBoostId = "B15";
constexpr float WelcomeBoostSeconds = 120;

using Events = ConstantsManager::Analytics;
using PortalNames = ConstantsManager::Brastovane;

struct Milestone {
    double From;
    const char* Event;
};
constexpr Milestone DayMilestones[] = {{3, Events::Return3Plus}, {7, Events::Return7Plus}, {14, Events::Return14Plus}};
constexpr Milestone SessionMilestones[] = {{5, Events::Sessions5Plus}, {10, Events::Sessions10Plus}};

// Reports all the milestones reached so far, not just the newest, and does so again in each
// session. At 8 days the events for 3 and 7 go out, the one for 14 does not.
void reportMilestones(std::span<const Milestone> milestones, double reached) {
    for (const Milestone& milestone : milestones)
        if (reached >= milestone.From)
            Services::Analytics::Current().CustomEvent(milestone.Event);
}

void submitProgress(const Services::Literal& highestStage, int itemsFound, int questsCompleted) {
    Services::PortalPage& page = Services::PortalPage::Current();
    page.SubmitStatistic(PortalNames::StatHighestStageReached, highestStage);
    page.SubmitStatistic(PortalNames::StatItemsFound, itemsFound);
    page.SubmitStatistic(PortalNames::StatQuestsCompleted, questsCompleted);
}

template <class List, class Test>
int countIf(const List& list, Test test) {
    return static_cast<int>(std::count_if(list.begin(), list.end(), test));
}

void hideAllBut(const Party& party, const LevelerList& units) {
    for (const Ref<Leveler>& unit : units)
        if (!party.IsInParty(*unit))
            RenderManager::SetOffScreen(*unit);
}

} // namespace

// The order matters throughout. The lists are complete before anything outside can ask for them, every handler is in
// place before the load so that the timers' catch-up reaches it, and the absence is paid before the first battle.
void GameManager::Init() {
    Log::LogMessage("GameManager Init");
    MonoFactoryManager::Instance()->OnRemoveFromPool.Add(*this, resetObjectForPool);
    adoptPlatform();
    // A provisional value: the load replaces it with the saved time, and a new player keeps it.
    TimeFirstSession = Time::UtcNow().Ticks;
    // Counted before the load, which adds the saved number to it.
    ++sessionCount;
    prepareContent();
    handListsToWorld();
    // Has to come before the load, which needs the registered objects and would hide the stats'
    // starting amounts.
    registerRecords();

    subscribeToPlay();
    subscribeToEventsForBadgesBoosts();
    startTimers();
    // The load sets the music volume from this default, so the platform's factor has to be in it
    // by then.
    AudioManager::Instance()->DefaultVolumeMusic *= PlatformAudioMultiplier;
    subscribeToPersistence();
    subscribeToBoosts();
    setAnalytics();
    subscribeToCloud();
    loadSave();

    DirectorScreens& screens = DirectorScreens::Current();
    screens.ShowVersion(ConstantsManager::VersionNumber);
    // Follows the load so that the checks see the saved levels and quests.
    recheckUnlocks();
    WorldManager::Instance()->CreateBattleController();
    activateFirstHeroes();
    countSession();

    sessionStart = Time::UtcNow();
    hideAllBut(*HeroesActive, Heroes);
    hideAllBut(*GuardiansActive, Guardians);
    // The load may already have settled the next guardian. A reset that summons relies on there
    // being one.
    if (!nextActiveGuardian)
        setNextActiveGuardian();
    DoOfflineGains(true);
    prepareBattle(true, {}, false);
    startMonitors();
    // Subscribed this late, these handlers hear nothing of the load, the offline gains or the
    // first battle's preparation.
    subscribeToEventsForBadges();

    screens.RefreshCurrencyBar();
    screens.ShowStageBar();
    playProperMusic();
    fixPostLaunchQuests();
}

void GameManager::OnStart() {
    IAPManager::Instance()->LoadProductsFromThirdPartyStore();
    // Expects countSession to have added this session already. A player's first session then reads
    // 1 and goes without the sign-in.
    if (sessionsPlayed().CulmulativeValue() > 1)
        GooglePlayGameServicesAuthenticateThenCloudLogin();
}

void GameManager::adoptPlatform() {
    GamePlatform = PlatformUtility::GetPlatform();
    if (PlatformUtility::IsMobile())
        Runtime::Current().TargetFrameRate = PhoneFrameRate;
    Runtime::Current().KeepScreenAwake = true;

    // A landscape screen, or one with a 3:4 aspect, has room for the desktop scale; other screens
    // get the mobile one.
    const bool isRoomy =
        ScreenUtility::IsLandscape() || ScreenUtility::GetAspectRatio() == ScreenUtility::AspectRatio::Ratio_3_4;
    scaleMultiplier = isRoomy ? ConstantsManager::ScaleMultiplierDesktop : ConstantsManager::ScaleMultiplierMobile;
    customInitForPlatform();
}

void GameManager::handListsToWorld() {
    WorldManager& world = *WorldManager::Instance();
    // The names shift here: the world's Heroes is the active party, and its AllHeroes is the whole
    // roster.
    world.AllHeroes = Heroes;
    world.Heroes = HeroesActive;
    world.PlayerItems = Gear;
    world.PlayerChests = Chests;
    world.GameStats = GameStats;
    world.Currencies = Currencies;
    world.Quests = Quests;
    world.ScaleMultiplier = scaleMultiplier;
}

void GameManager::registerRecords() {
    PersistManager& persistence = *PersistManager::Instance();
    persistence.AddObject("gameManager", *this);
    persistence.AddObject("worldManager", *WorldManager::Instance());
    if (PersistableObject* screens = DirectorScreens::Current().Connect())
        persistence.AddObject("uiManager", *screens);

    // Nothing saved has come in yet, so a value other than 0 is a starting amount. writeProgress
    // saves these stats even when they are back at 0.
    for (const Ref<Stat>& stat : GameStats)
        if (stat->Value() != 0)
            statsWithStartingAmount.push_back(stat);
}

void GameManager::loadSave() {
    PersistManager& persistence = *PersistManager::Instance();
    // A load made earlier in the session is not repeated, as it would overwrite what has happened
    // since.
    if (!persistence.LoadedFromPersistedThisSession)
        persistence.LoadFromPersistedData();
    persistence.StartMonitoringNeedsToPersist();

    keepPortalCoinsRecharging();
    // Asked after the load, so that a timer already running is not started over.
    if (!TimerChallengeDungeonExpires->HasStarted)
        setChallengeDungeonExpiresTimer(false);
}

void GameManager::activateFirstHeroes() {
    Leveler& first = Require(FindById(Heroes, InitialActiveHeroId));
    // The first hero is set to level 1 only while inactive, so a returning player keeps the level
    // reached.
    if (!first.IsActive)
        first.SetLevel(1, true, true);

    // A designer gets a full party to try things with by naming it a test.
    if (HeroesActive->Count() == 0 && Contains(HeroesActive->ReferenceName, "test"))
        for (int i = 1; i < std::min(Count(Heroes), ConstantsManager::MaximumHeroPartySize); ++i)
            At(Heroes, i)->SetActive(true);
    fillEmptyHeroParty();
}

// A party record that was lost to damage leaves the heroes that the player owns with no one to fight: they take the
// field again, in the order of the roster.
void GameManager::fillEmptyHeroParty() {
    // Does nothing if anyone is in the party. The heroes here are active already, so heroActivated
    // is called directly, and heroes beyond the largest party size stay off the field.
    if (HeroesActive->Count() == 0)
        for (const Ref<Leveler>& hero : Heroes)
            if (hero->IsActive && HeroesActive->Count() < ConstantsManager::MaximumHeroPartySize)
                heroActivated(*hero);
}

Stat& GameManager::sessionsPlayed() const {
    // The content must define this stat, since the count of sessions cannot do without it.
    return Require(FindStat(GameStats, StatCode::SessionsPlayed));
}

void GameManager::countSession() {
    // Added before it is read, so a new player's first session reads 1. The cumulative value is
    // used, which is the number of sessions over the player's whole time.
    sessionsPlayed().Add(1, true);
    const double sessions = sessionsPlayed().CulmulativeValue();
    if (sessions == 1)
        welcomeNewPlayer();
    else if (sessions == 2)
        Services::Analytics::Current().CustomEvent(Events::Return);

    // The age in days keeps its fraction: 2.9 days do not reach the milestone at 3.
    reportMilestones(DayMilestones,
                     static_cast<double>(Time::UtcNow().Ticks - TimeFirstSession) / DateTime::TicksPerDay);
    reportMilestones(SessionMilestones, sessions);
    if (IsBrowserEdition())
        reportToPortal(sessions == 1);
}

void GameManager::welcomeNewPlayer() {
    Log::LogMessage("First Session");
    if (IsBrowserEdition()) {
        // Gives the portal its opening figures, stage 1 with no items or quests, which is why
        // reportToPortal leaves progress out in the first session.
        submitProgress(1, 0, 0);
        Balance(StatCode::Gems).SetValue(PortalWelcomeGems, true, false);
    }
    // Starts the gift boost directly, by marking its first effect as in use and running its timer
    // for two minutes. Content without this boost gives no gift.
    if (const Leveler* boost = FindById(Boosts, WelcomeBoostId)) {
        Unlockable& effect = *At(boost->Unlockables, 0);
        effect.CurrentUseType = InUseType::InUse;
        effect.TimerInfo.DurationTimer->StartTimer(WelcomeBoostSeconds);
    }
}

void GameManager::reportToPortal(bool isFirstSession) const {
    if (!isFirstSession)
        submitProgress(HighestStageThisLife().Value(), countIf(Gear, [](const auto& item) { return item->IsActive; }),
                       countIf(AllQuests, [](const auto& quest) { return quest->IsComplete; }));
    Services::PortalPage::Current().AnnounceInitComplete();
    Services::PortalPage::Current().SubmitStatistic(PortalNames::StatLoaded, "1");
}

// Starts the loops that run beside the game, after Init has prepared the first battle.
void GameManager::startMonitors() {
    StartRoutine(monitorGameSpeed());
    StartRoutine(monitorAutoRage());
    StartRoutine(monitorTimePlayedGameTime());
    StartRoutine(monitorTimePlayedRealTime());
    StartRoutine(monitorTimeSinceLastCloudSave());
    StartRoutine(monitorForIdle());
    // The browser edition also saves at fixed intervals, locally and to the cloud, and watches for
    // throttling.
    if (IsBrowserEdition()) {
        StartRoutine(monitorEmergencyPersist());
        StartRoutine(monitorEmergencyPersistCloud());
        StartRoutine(monitorForThrottling());
    }
}

} // namespace Ravelnor::CurrentGame
