/*
 * Settles the time that the player was away. A pause delivers any gains still waiting, stamps the
 * end of the session and saves. A resume catches up the timers, which can note boosts that
 * expired, and then pays if the absence was long enough. The payment measures from the stamped
 * statistic, lets OfflineGains do the sums, moves the main world's stage, and hands the gold to
 * the dialog or drops it as loot. The stamp is what keeps the same time from being paid twice, so
 * each payment moves it to its own end.
 */
#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/utilities/DoubleExtensions.h"
#include "framework/utilities/FlagText.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/PersistManager.h"
#include "game/battle/BattleController.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

#include <cmath>

namespace Ravelnor::CurrentGame {

namespace {

constexpr double SecondsPerHour = 3600;
constexpr double LeastSecondsBetweenResumes = 5;
constexpr double LeastSecondsPaid = 120;
constexpr double ChestReminderHours = 48;
constexpr float DialogDelaySeconds = 1;
constexpr float LootDelaySeconds = 3;

double valueOf(const Ref<Leveler>& bonus) {
    return bonus->StatGlobal().ValueComputedGlobal();
}

OfflineBonuses currentOfflineBonuses() {
    const ConstantsManager& constants = *ConstantsManager::Instance();
    return {.GoldPercentage = valueOf(constants.BonusOfflineGoldPercentage),
            .GoldHours = valueOf(constants.BonusOfflineGoldHours),
            .StagingPercentage = valueOf(constants.BonusOfflineStagingPercentage),
            .StagingSpeed = valueOf(constants.BonusOfflineStagingSpeed),
            .StagingHours = valueOf(constants.BonusOfflineStagingHours)};
}

void scheduleReminders() {
    NotificationsManager& notifications = *NotificationsManager::Instance();
    if (!notifications.NotificationsEnabled)
        return;
    const auto inHours = [](double hours) { return Time::LocalNow().AddSeconds(hours * SecondsPerHour); };
    // Cancelled first, or each pause would add another pair of reminders to those still pending.
    notifications.CancelAllNotifications();
    notifications.ScheduleNotifcation(
        "Offline Gold Ended", "Your heroes stopped fighting, come back to start earning offline gold again!",
        inHours(currentOfflineBonuses().GoldHours * ConstantsManager::MaxOfflineGoldHours));
    notifications.ScheduleNotifcation("Daily Chest Available", "Come get your daily chest, it's waiting for you!",
                                      inHours(ChestReminderHours));
}

void logGains(const OfflineGains& gains, const OfflineBonuses& bonuses) {
    using namespace DoubleExtensions;
    Log::LogMessage(Format("DoOfflineGains: seconds since last session: {} - gold gained: {} - stages gained: {}\n"
                           "bonus offline gold %: +{}\nbonus offline staging %: +{}",
                           GroupedText(gains.Seconds), ToStringShort(gains.Gold), GroupedText(gains.Stages),
                           ToStringPercent(bonuses.GoldPercentage, PercentageShowType::Increase),
                           ToStringPercent(bonuses.StagingSpeed, PercentageShowType::Increase)));
}

Stat& lastSessionOf(const StatList& gameStats) {
    return Require(FindStat(gameStats, StatCode::TimeLastSession));
}

/// The statistic keeps the instant as a double, which holds only every 128th tick of this century. Rounded to the
/// nearest, the end could fall before the real one, and a start at once would pay gold for a sliver of time that
/// never passed; rounded up, no time away is ever more than the time that went by.
double storedSessionEnd(DateTime end) {
    // An end 50 ticks past a multiple of 128 is rounded down to it, so it moves up to the next
    // multiple, 78 ticks late. An end 100 past is already rounded up and stays.
    const double stored = static_cast<double>(end.Ticks);
    return static_cast<std::int64_t>(stored) < end.Ticks ? std::nextafter(stored, HUGE_VAL) : stored;
}

} // namespace

void GameManager::ProcessApplicationPause(bool pauseStatus) {
    Log::LogMessage(Format("GameManager: ProcessApplicationPause({})", FlagText(pauseStatus)));
    if (pauseStatus)
        return closeSession();

    // A platform may report a resume right after the start, or twice. A session that began in the future began
    // before the clock was set back, so it is not a resume of a moment ago.
    const DateTime now = Time::UtcNow();
    const double sinceSessionStart = now.SecondsSince(sessionStart);
    // markPause clears the flag, so a resume with no pause since the load is ignored. The 5
    // seconds run from sessionStart, not from the pause.
    if (!PersistManager::Instance()->LoadedFromPersistedThisSession &&
        (sinceSessionStart > LeastSecondsBetweenResumes || sinceSessionStart < 0))
        resumeSession();
    // Moved even when the resume was skipped, so repeats that come 3 seconds apart stay ignored
    // however many there are.
    sessionStart = now;
}

void GameManager::closeSession() {
    handOverOfflineGains(); // the game may never come back to it
    markPause(Time::UtcNow());
    autoCollectAndRaiseEndBattleEvent();
    if (PlatformUtility::IsMobile())
        scheduleReminders();
    // Saved last, so that the record holds the stamped end of the session and whatever ending the
    // battle has changed.
    PersistManager::Instance()->PersistData();
}

void GameManager::markPause(DateTime pausedAt) {
    PersistManager::Instance()->LoadedFromPersistedThisSession = false;
    timeLastPaused = pausedAt;
    stampLastSession(pausedAt);
}

void GameManager::stampLastSession(DateTime end) {
    lastSessionOf(GameStats).SetValue(storedSessionEnd(end), true, false);
}

// The timers go first, because the payment uses up the boosts that their catch-up notes. An
// absence of 120 seconds or less pays nothing, and its boosts are dropped so that they cannot
// count towards a later one.
void GameManager::resumeSession() {
    catchUpTimers();
    if (Time::UtcNow().SecondsSince(timeLastPaused) > LeastSecondsPaid)
        catchUpOnAbsence(true);
    else
        expiredOfflineBoosts = {};
}

void GameManager::catchUpTimers() {
    for (const Ref<Timer>& timer : {timerGuardian, TimerPortalCoinRecharge, TimerRaidExpires,
                                    TimerPortalRenewalRecharge, TimerPortalTrueDeathRecharge, TimerDailyChest})
        timer->AdjustForOfflineTime();

    for (const Ref<Leveler>& boost : Boosts) {
        // A boost without a displayed effect or a duration timer is passed over, as is one whose
        // timer is not marked as running offline.
        const Unlockable* effect = boost->GetUnlockableForDisplay();
        if (Timer* duration = effect ? effect->TimerInfo.DurationTimer.Get() : nullptr;
            duration && duration->RunsOffline)
            duration->AdjustForOfflineTime();
    }
}

// Keeps one boost for each of the three bonuses, so a later one of the same kind replaces the
// earlier; boosts of other bonuses are not noted. The start is not needed, as the share is
// measured from the beginning of the absence.
void GameManager::OnBoostTimerElapsedOffline(Unlockable& unlockable, int, DateTime, DateTime endTime) {
    const ExpiredOfflineBoosts::Boost boost{endTime, unlockable.StatModifier.Multiple};
    const StatCode code = unlockable.StatModifier.StatType.Code();
    if (code == StatCode::BonusOfflineGoldPercentage)
        expiredOfflineBoosts.GoldPercentage = boost;
    else if (code == StatCode::BonusOfflineStagingPercentage)
        expiredOfflineBoosts.StagingPercentage = boost;
    else if (code == StatCode::BonusOfflineStagingSpeed)
        expiredOfflineBoosts.StagingSpeed = boost;
}

void GameManager::catchUpOnAbsence(bool showScreen) {
    const bool hasMoved = DoOfflineGains(showScreen);
    // A passage with no preparation under way has yet to prepare its own battle on arrival, and
    // one started here would compete with it.
    const bool isBoundElsewhere = passage.IsRunning() && !preparation.IsRunning();
    // Away from the stages, the main world keeps its new level but the battle under way goes on.
    if (hasMoved && WorldManager::Instance()->GetAreaType() == AreaType::Stage && !isBoundElsewhere) {
        stopCurrentBattle();
        prepareBattle(true, {}, true);
    }
}

bool GameManager::DoOfflineGains(bool showScreen) {
    // Returning before the stamp leaves the time and the noted boosts for a later payment.
    if (IsResetting)
        return false;

    const Absence absence = describeAbsence();
    const OfflineGains gains = OfflineGains::For(absence);
    // Cleared only now, because describeAbsence copies the boosts into the record that the gains
    // were computed from.
    expiredOfflineBoosts = {};
    stampLastSession(absence.Until); // or a later save and a crash would have it paid again
    logGains(gains, absence.Bonuses);

    const bool movesStage = gains.Stages != 0 && OfflineStagingAllowed;
    if (movesStage) {
        MainWorldLevel().SetLevel(absence.Stage + gains.Stages, true, true);
        // The clock counts game time: an hour away with a speed bonus of 1.5 adds 5400 seconds.
        // The whole absence counts, even the part beyond the paid windows.
        const double gameSeconds = gains.Seconds * valueOf(ConstantsManager::Instance()->BonusGameSpeed);
        TimePlayedGameTimeThisReset += SaturatingCast<std::int64_t>(gameSeconds);
    }
    if (gains.Gold > 0 && showScreen)
        StartRoutine(showOfflineGainsScreen(gains));
    else if (gains.Gold > 0)
        WorldManager::Instance()->BattleController->SpawnCurrency(Balance(StatCode::Gold), gains.Gold,
                                                                  LootDelaySeconds);
    // Gold alone gives false, since only a moved stage calls for a new battle.
    return movesStage;
}

Absence GameManager::describeAbsence() const {
    const DateTime now = Time::UtcNow();
    const DateTime lastSession{SaturatingCast<std::int64_t>(lastSessionOf(GameStats).Value())};
    // A stamp that is unset or out of range makes the absence 0 seconds long, so it pays nothing
    // instead of an enormous span.
    return {.From = lastSession.IsSet() && lastSession.IsInRange() ? lastSession : now,
            .Until = now,
            .Stage = MainWorldLevel().CurrentLevel,
            .HighestStage = HighestStageThisLife().Value(),
            .Bonuses = currentOfflineBonuses(),
            .ExpiredBoosts = expiredOfflineBoosts,
            .StageReward = [](int stage) { return MainWorldLevel().StatForLevelGlobal(stage).ValueComputedGlobal(); }};
}

Routine GameManager::showOfflineGainsScreen(OfflineGains gains) {
    // Noted after DoOfflineGains has raised the level but before the dialog's gold, so the stage
    // includes the gains and the gold does not.
    currentStageAfterOfflineGainScreen = MainWorldLevel().CurrentLevel;
    currentGoldAfterOfflineGainScreen = Balance(StatCode::Gold).Value();
    // Queued before the wait, so that closeSession can still deliver the gains if a pause comes
    // within that second. The routine then finds the list empty and shows nothing more.
    unannouncedGains.push_back(gains);
    co_await WaitRealTime(DialogDelaySeconds);
    handOverOfflineGains();
}

void GameManager::handOverOfflineGains() {
    // The list is emptied before the first dialog opens, so a call that arrives here meanwhile
    // cannot show the same gains again.
    for (const OfflineGains& gains : std::exchange(unannouncedGains, {})) {
        DirectorScreens::Current().ShowOfflineGains(gains);
        PersistManager::Instance()->PersistData();
    }
}

} // namespace Ravelnor::CurrentGame
