#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "framework/utilities/Timer.h"
#include "game/director/DirectorTest.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::PersistManager;
using Utilities::Timer;

constexpr double Day = 86400;
constexpr double TenYears = 3652 * Day;

/// The device's clock set back or forward, while the game plays and while it is closed.
class ClockChangesTest : public DirectorTest {
protected:
    /// What a player would call broken after a change of the clock: a countdown below nothing or longer than its
    /// period, a clock of time played that went back, a balance that is not a number.
    std::string Insane() {
        std::string problems;
        const std::pair<const char*, Timer*> timers[] = {
            {"portal coins", Director().TimerPortalCoinRecharge.Get()},
            {"true death", Director().TimerPortalTrueDeathRecharge.Get()},
            {"renewal", Director().TimerPortalRenewalRecharge.Get()},
            {"raid", Director().TimerRaidExpires.Get()},
            {"challenge", Director().TimerChallengeDungeonExpires.Get()},
            {"daily chest", Director().TimerDailyChest.Get()},
        };
        for (const auto& [name, timer] : timers)
            if (timer && timer->HasStarted &&
                !(timer->TimeLeft() >= 0 && timer->TimeLeft() <= timer->DefaultDuration + 1))
                problems +=
                    Format("the {} timer has {} s left of {}; ", name, timer->TimeLeft(), timer->DefaultDuration);
        // Whatever the clock did, a daily countdown ends by the next local midnight.
        for (Timer* daily : {Director().TimerChallengeDungeonExpires.Get(), Director().TimerDailyChest.Get()})
            if (daily->HasStarted && daily->TimeLeft() > 25 * 3600)
                problems += Format("a daily countdown has {} s left; ", daily->TimeLeft());
        for (const Ref<Leveler>& boost : Director().Boosts)
            for (const Ref<Unlockable>& effect : boost->Unlockables)
                if (Timer* timer = effect->TimerInfo.DurationTimer.Get();
                    timer && timer->HasStarted &&
                    !(timer->TimeLeft() >= 0 && timer->TimeLeft() <= timer->DefaultDuration + 1))
                    problems +=
                        Format("boost {} has {} s left of {}; ", boost->Id, timer->TimeLeft(), timer->DefaultDuration);
        for (const Ref<Stat>& currency : Director().Currencies)
            if (!std::isfinite(currency->Value()) || currency->Value() < 0)
                problems += Format("{} is {}; ", currency->Id, currency->Value());
        if (Director().TimePlayedRealTime < playedBefore)
            problems += "the time played went back; ";
        playedBefore = Director().TimePlayedRealTime;
        return problems;
    }

    /// The battle goes on, the party earns gold, and the countdowns run.
    void PlaysOn(const std::string& when) {
        const double gold = Gold().Value();
        const float raid = Director().TimerRaidExpires->TimeLeft();
        Play(60);
        EXPECT_GT(Gold().Value(), gold) << when;
        EXPECT_LT(Director().TimerRaidExpires->TimeLeft(), raid) << when << ": the raid's countdown runs";
        EXPECT_EQ(Insane(), "") << when;
    }

    /// What offline gains paid since the messages were last cleared, as they were logged.
    std::vector<std::string> OfflineGoldPaid() {
        std::vector<std::string> paid;
        for (const std::string& message : Messages)
            if (message.starts_with("DoOfflineGains") && !Contains(message, "gold gained: 0 "))
                paid.push_back(message);
        return paid;
    }

    /// Gold paid by one start after an absence, from the same save.
    double GoldForAnAbsence(const std::string& save, DateTime left, double seconds) {
        Settings.SetString(PersistManager::DocumentKey, save);
        Calendar.Now = left;
        Restart(seconds);
        Stage().Load("Rules");
        Play(3);
        return Gold().Value() - savedGold;
    }

    double savedGold = 0;
    std::int64_t playedBefore = 0;
};

TEST_F(ClockChangesTest, AClockSetBackADayWhilePlayingOrClosedLeavesEveryCountdownWithinItsPeriod) {
    Play(45);
    ASSERT_EQ(Insane(), "");

    Calendar.Advance(-Day);
    PlaysOn("a day back while playing");
    Messages.clear();
    Game().SetPaused(true);
    Calendar.Advance(-Day);
    Game().SetPaused(false);
    Play(3);
    EXPECT_EQ(OfflineGoldPaid(), std::vector<std::string>()) << "an absence that ended before it began pays nothing";
    PlaysOn("a day back while in the background");

    CloseAndReopen(-Day);
    Play(3);
    EXPECT_EQ(OfflineGoldPaid(), std::vector<std::string>());
    PlaysOn("a day back while closed");
}

TEST_F(ClockChangesTest, TenYearsForwardPaysNoMoreThanAFullOfflineWindowAndNothingStaysStuck) {
    Play(45);
    Game().SetPaused(true);
    const std::string save = Settings.GetString(PersistManager::DocumentKey);
    const DateTime left = Calendar.Now;
    savedGold = Gold().Value();

    const double nineHours = GoldForAnAbsence(save, left, 9 * 3600);
    EXPECT_GT(nineHours, 1000);
    const double tenYears = GoldForAnAbsence(save, left, TenYears);
    EXPECT_EQ(tenYears, nineHours) << "both are capped at the same window";
    EXPECT_EQ(Insane(), "");
    PlaysOn("ten years on while closed");

    Calendar.Advance(TenYears);
    PlaysOn("ten years on while playing");
    const double gold = Gold().Value();
    Game().SetPaused(true);
    Calendar.Advance(TenYears);
    Game().SetPaused(false);
    Play(3);
    EXPECT_LT(Gold().Value() - gold, nineHours * 10) << "a window's worth, at the stage now reached";
    PlaysOn("ten years on while in the background");
}

/// Berlin's own rules, as the device's library knows them.
class DaylightSavingTest : public ClockChangesTest {
protected:
    DaylightSavingTest() {
        const char* zone = std::getenv("TZ");
        savedZone = zone ? std::optional<std::string>(zone) : std::nullopt;
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        Calendar.Zone = [](DateTime utc) { return SystemClock().UtcOffsetSeconds(utc); };
    }
    ~DaylightSavingTest() override {
        if (savedZone)
            setenv("TZ", savedZone->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

    std::optional<std::string> savedZone;
};

TEST_F(DaylightSavingTest, TheDailyCountdownsEndAtLocalMidnightAcrossAChangeOfClocksEitherWay) {
    struct Case {
        const char* Name;
        DateTime Start; ///< half an hour after local midnight on the night of the change
        double ToMidnight;
    };
    const Case cases[] = {
        {"forward", DateTime::From(2026, 3, 28, 23, 30), 22.5 * 3600},
        {"back", DateTime::From(2026, 10, 24, 22, 30), 24.5 * 3600},
    };
    for (const Case& each : cases) {
        Settings = {};
        playedBefore = 0;
        Calendar.Now = each.Start;
        Restart(0);
        Stage().Load("Rules");
        ASSERT_EQ(Time::LocalNow().Hour(), 0) << each.Name;
        EXPECT_NEAR(Director().TimerDailyChest->TimeLeft(), each.ToMidnight, 2) << each.Name;
        EXPECT_NEAR(Director().TimerChallengeDungeonExpires->TimeLeft(), each.ToMidnight, 2) << each.Name;

        // Playing through the change, and closed through the next midnight: the countdowns end and start again.
        Play(90);
        EXPECT_EQ(Insane(), "") << each.Name;
        CloseAndReopen(each.ToMidnight);
        Play(3);
        EXPECT_EQ(Time::LocalNow().Hour(), 0) << each.Name;
        EXPECT_NEAR(Director().TimerChallengeDungeonExpires->TimeLeft(), Day - 93, 10) << each.Name;
        EXPECT_EQ(Insane(), "") << each.Name;
        PlaysOn(each.Name);
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
