/*
 * Plays the game from a fresh start, closes and reopens it, and checks that stages, gold, portal
 * coins and the saved record come through. Time away comes from the argument of CloseAndReopen or
 * from advancing the calendar, while Restart followed by loading Rules starts again without
 * pausing first. For the last test, SettledRecord strips a record of values that move between
 * saves, so that two records can be compared as text.
 */
#include "framework/utilities/RecordMembers.h"
#include "game/director/DirectorTest.h"

#include <nlohmann/json.hpp>

#include <array>

namespace Ravelnor::CurrentGame {
namespace {

TEST_F(DirectorTest, AFreshGameFightsStageAfterStageAndKeepsItsProgress) {
    Play(1);
    // front() on an empty party would be undefined, so a wrong count ends the test here.
    ASSERT_EQ(Director().HeroesActive->Count(), 1);
    EXPECT_EQ(Director().HeroesActive->Levelers().front()->Id, "HU3");
    EXPECT_EQ(StageNow(), 1);

    Play(45);
    const int reached = StageNow();
    EXPECT_GT(reached, 2);
    EXPECT_GT(Gold().Value(), 0) << "the loot is collected into the balance";

    const double gold = Gold().Value();
    CloseAndReopen();
    Play(1);
    EXPECT_EQ(StageNow(), reached);
    EXPECT_GE(Gold().Value(), gold) << "the pause before quitting also collects the loot still in the air";
    EXPECT_EQ(Director().HeroesActive->Count(), 1);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(DirectorTest, ALongAbsencePaysGoldOnceEvenWithoutAPauseAfterIt) {
    Play(30);
    CloseAndReopen(3 * 3600);
    Play(3);
    const double paid = Gold().Value();
    EXPECT_GT(paid, 1000) << "three hours of offline gold";

    // A crash after the dialog's save, without the pause that would stamp the session again.
    Restart(0);
    Stage().Load("Rules");
    Play(3);
    // The margin of 100 leaves room for loot won in the short play since the restart; another
    // three hours of gold would go well beyond it.
    EXPECT_LT(Gold().Value(), paid + 100) << "the same absence is not paid again";
}

TEST_F(DirectorTest, LeavingBeforeTheGainsDialogOpensKeepsTheGold) {
    Play(30);
    CloseAndReopen(3 * 3600);
    // Gone again at once, and the game is ended in the background.
    Game().SetPaused(true);
    // Read after the pause with no play since the reopening, so the gold must already be in the
    // balance without the dialog.
    const double paid = Gold().Value();
    EXPECT_GT(paid, 1000);
    Restart(0);
    Stage().Load("Rules");
    Play(1.1);
    EXPECT_GE(Gold().Value(), paid);
}

TEST_F(DirectorTest, AStartAtTheInstantOfThePausePaysNoGold) {
    Play(5);
    // An instant between two that the saved statistic can hold.
    Calendar.Now.Ticks = Calendar.Now.Ticks / 128 * 128 + 1;
    // The ticks now lie one above a multiple of 128; 1000, for example, would become 896 and then
    // 897. If the stored time loses that last tick, the pause seems to lie just before the
    // restart, and this must not be paid as time away.
    Game().SetPaused(true);
    const double gold = Gold().Value();
    Restart(0);
    Stage().Load("Rules");
    Play(1.1);
    EXPECT_EQ(Gold().Value(), gold);
}

TEST_F(DirectorTest, SpendingPortalCoinsKeepsTheRechargeGoingWhileTheBalanceIsBelowItsSlots) {
    Play(1);
    Stat& coins = Director().Balance(StatCode::ExtraCurrency4);
    coins.SetMaxValue(2);
    // Adding may go above the maximum of 2. With 3 coins no slot is open, so the recharge does not
    // run.
    Director().AddPortalCoins(3);
    EXPECT_FALSE(Director().TimerPortalCoinRecharge->HasStarted);

    // 3 - 2 leaves 1 coin for 2 slots, so the spending itself has to start the timer.
    Director().SubtractPortalCoins(2);
    EXPECT_EQ(coins.Value(), 1);
    EXPECT_TRUE(Director().TimerPortalCoinRecharge->HasStarted);
}

TEST_F(DirectorTest, PortalCoinsComeOneAnHourAlsoWhileTheGameIsAway) {
    Play(1);
    const Stat& coins = Director().Balance(StatCode::ExtraCurrency4);
    ASSERT_EQ(coins.Value(), 0);
    ASSERT_EQ(coins.MaxValue(), 2);
    // The calendar moves only while the game is paused, and the play afterwards lets it act on the
    // gap.
    const auto away = [this](double hours) {
        Game().SetPaused(true);
        Calendar.Advance(hours * 3600);
        Game().SetPaused(false);
        Play(1);
    };
    // One and a half hours give one coin and keep the timer going for the second slot.
    away(1.5);
    EXPECT_EQ(coins.Value(), 1);
    EXPECT_TRUE(Director().TimerPortalCoinRecharge->HasStarted);
    // Five more hours could bring five coins, but the second one fills the slots and stops the
    // timer.
    away(5);
    EXPECT_EQ(coins.Value(), 2);
    EXPECT_FALSE(Director().TimerPortalCoinRecharge->HasStarted);
}

bool Contains(const std::array<const char*, 2>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

/// The director's record, but for what runs on between two saves: the clocks, the timers (the boosts' among them) and
/// the session counts.
nlohmann::json SettledRecord(GameManager& director) {
    nlohmann::json record = nlohmann::json::parse(RecordMembers::ToJson(*director.GetPersistableData()));
    // Erasing a key that is not in the object does nothing, so a record lacking some of these
    // passes through unharmed.
    for (const char* running : {"10", "11", "16", "17", "18", "19", "23", "24", "30", "32"})
        record.erase(running);
    // Only one field of the boosts' unlockables is dropped, so everything else about the boosts is
    // still compared.
    for (nlohmann::json& leveler : record["3"])
        if (FindById(director.Boosts, leveler.value("@", "")))
            for (nlohmann::json& unlockable : leveler["l7"])
                unlockable.erase("1");
    // The statistics to keep are copied into a new array, since erasing from the old one inside
    // the loop would invalidate its iterators.
    nlohmann::json stats = nlohmann::json::array();
    for (const nlohmann::json& stat : record["0"])
        if (!Contains(std::array{"Sessions", "Last Session"}, stat.value("@", "")))
            stats.push_back(stat);
    record["0"] = stats;
    return record;
}

TEST_F(DirectorTest, SavingLoadingAndSavingAgainGivesTheSameRecord) {
    Play(40);
    Director().SaveLoadout();
    CloseAndReopen();
    const nlohmann::json loaded = SettledRecord(Director());
    EXPECT_TRUE(loaded.contains("22")) << "the loadout came back";

    // Both records are taken after a load, so any difference comes from the second round of saving
    // and loading.
    CloseAndReopen();
    EXPECT_EQ(SettledRecord(Director()).dump(1), loaded.dump(1));
}

} // namespace
} // namespace Ravelnor::CurrentGame
