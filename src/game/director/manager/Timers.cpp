#include "engine/core/Time.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/Timer.h"
#include "game/director/GameManager.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/WorldManager.h"

namespace Ravelnor::CurrentGame {

namespace {

/// The handler is told how many periods are over: one during play, and any number after an absence.
void onEachElapse(const Object& owner, Timer& timer, std::function<void(int times)> handler) {
    timer.OnElapsed.Add(owner, [handler] { handler(1); });
    timer.OnElapsedOffline.Add(owner, [handler](Timer&, int times) { handler(times); });
}

} // namespace

void GameManager::subscribeToTimers() {
    onEachElapse(*this, *timerGuardian, [this](int) {
        setNextActiveGuardian();
        timerGuardian->StartTimer(ConstantsManager::TimerDefaultDurationGuardianSwitch);
    });
    onEachElapse(*this, *TimerPortalCoinRecharge, [this](int times) { rechargePortalCoins(times); });
    // Claiming the chest starts its timer again.
    onEachElapse(*this, *TimerDailyChest,
                 [](int times) { Log::LogMessage("onTimerDailyChestElapsedOffline(" + GroupedText(times) + ")"); });
    onEachElapse(*this, *TimerRaidExpires, [this](int) { setRaidTimer(true); });
    onEachElapse(*this, *TimerChallengeDungeonExpires, [this](int) { setChallengeDungeonExpiresTimer(true); });
}

// As for a new game: the save, if there is one, replaces the timers that it holds.
void GameManager::startTimers() {
    if (!timerGuardian->HasStarted)
        timerGuardian->StartTimer();
    if (!TimerDailyChest->HasStarted)
        TimerDailyChest->StartTimer(
            static_cast<float>(Time::ToUtc(Time::NextLocalMidnight()).SecondsSince(Time::UtcNow())));
    setMaxPortalCoinSlots(); // a new game has no record to bring the cap, and without one the coins never recharge
    if (!TimerRaidExpires->HasStarted)
        setRaidTimer(false);
}

void GameManager::setRaidTimer(bool elapsed) {
    int expiresSeconds = 0;
    WorldManager::GetCurrentRaid(expiresSeconds);
    // Whole seconds run out just before the window does, and a timer of 0 would then elapse in every frame.
    TimerRaidExpires->StartTimer(static_cast<float>(std::max(1, expiresSeconds)));
    if (!elapsed)
        return;

    WorldManager& world = *WorldManager::Instance();
    if (world.GetAreaType() == AreaType::Raid) {
        world.NeedResetRaidLevel = true;
        return;
    }
    world.ResetCurrentRaidLevel();
    world.ResetNonCurrentRaidsLevels(world.CurrentRaid);
    world.SetCurrentRaid();
}

void GameManager::setChallengeDungeonExpiresTimer(bool elapsed) {
    WorldManager& world = *WorldManager::Instance();
    const std::string previous = world.CurrentChallengeDungeonId;
    const std::string current = world.GetCurrentChallengeDungeon(elapsed, true);
    if (current.empty())
        return;
    TimerChallengeDungeonExpires->StartTimer(static_cast<float>(world.SecondsUntilChallengeDungeonExpires()));

    DirectorScreens& screens = DirectorScreens::Current();
    if (!previous.empty() && previous != current && !screens.IsShowingPortals())
        screens.AddBadge(BadgeType::Portal, "dungeonchallenge");
}

void GameManager::startTimerPortalCoinRechargeTimer() {
    TimerPortalCoinRecharge->StartTimer(ConstantsManager::TimerDefaultDurationPortalCoinRecharge);
}

void GameManager::keepPortalCoinsRecharging() {
    if (portalCoins->Value() < portalCoins->MaxValue() && !TimerPortalCoinRecharge->HasStarted)
        startTimerPortalCoinRechargeTimer();
}

// The timer is always killed or started anew, so a count that a catch-up has overtaken cannot pay a second time.
void GameManager::rechargePortalCoins(int periods) {
    Log::LogMessage("onTimerPortalCoinRechargeElapsedOffline(" + GroupedText(periods) + ")");
    portalCoins->Add(periods, true);
    if (portalCoins->Value() >= portalCoins->MaxValue())
        TimerPortalCoinRecharge->KillTimer(false);
    keepPortalCoinsRecharging();
}

void GameManager::SubtractPortalCoins(double amount) {
    const bool wasFull = portalCoins->Value() == portalCoins->MaxValue();
    portalCoins->Subtract(amount, false, true);
    if (wasFull) {
        if (TimerPortalCoinRecharge->HasStarted)
            TimerPortalCoinRecharge->KillTimer(false);
        startTimerPortalCoinRechargeTimer();
    }
    keepPortalCoinsRecharging();
}

void GameManager::AddPortalCoins(double amount) {
    portalCoins->SetValue(portalCoins->Value() + amount, true, true);
    if (portalCoins->Value() >= portalCoins->MaxValue() && TimerPortalCoinRecharge->HasStarted)
        TimerPortalCoinRecharge->KillTimer(false);
}

void GameManager::setMaxPortalCoinSlots() {
    portalCoins->SetMaxValue(static_cast<double>(portalSlotsBought) + ConstantsManager::MaxDefaultPortalCoinSlots);
    keepPortalCoinsRecharging();
}

} // namespace Ravelnor::CurrentGame
