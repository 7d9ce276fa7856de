#include "game/director/DirectorTest.h"

namespace Ravelnor::CurrentGame {
namespace {

TEST_F(DirectorTest, AFreshGameFightsStageAfterStageAndKeepsItsProgress) {
    Play(1);
    ASSERT_EQ(Director().HeroesActive->Count(), 1);
    EXPECT_EQ(Director().HeroesActive->Levelers().front()->Id, "HU3");
    EXPECT_EQ(StageNow(), 1);

    Play(45);
    const int reached = StageNow();
    EXPECT_GT(reached, 2);
    EXPECT_GT(Gold().Value(), 0) << "the loot is collected into the balance";

    const double gold = Gold().Value();
    SaveAndRestart();
    Play(1);
    EXPECT_EQ(StageNow(), reached);
    EXPECT_GE(Gold().Value(), gold) << "the pause before quitting also collects the loot still in the air";
    EXPECT_EQ(Director().HeroesActive->Count(), 1);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(DirectorTest, ALongAbsencePaysGoldOnceEvenWithoutAPauseAfterIt) {
    Play(30);
    SaveAndRestart(3 * 3600);
    Play(3);
    const double paid = Gold().Value();
    EXPECT_GT(paid, 1000) << "three hours of offline gold";

    // A crash after the dialog's save, without the pause that would stamp the session again.
    Restart(0);
    Stage().Load("Scene_1");
    Play(3);
    EXPECT_LT(Gold().Value(), paid + 100) << "the same absence is not paid again";
}

TEST_F(DirectorTest, SpendingPortalCoinsKeepsTheRechargeGoingWhileTheBalanceIsBelowItsSlots) {
    Play(1);
    Stat& coins = Director().Balance(StatCode::ExtraCurrency4);
    coins.SetMaxValue(2);
    Director().AddPortalCoins(3);
    EXPECT_FALSE(Director().TimerPortalCoinRecharge->HasStarted);

    Director().SubtractPortalCoins(2);
    EXPECT_EQ(coins.Value(), 1);
    EXPECT_TRUE(Director().TimerPortalCoinRecharge->HasStarted);
}

} // namespace
} // namespace Ravelnor::CurrentGame
