/*
 * Drives purchases, spending, tips, offers, boosts and quest results through a running game and
 * checks what reaches the player, the backend, the games service and the portal. The usual path is
 * to play a little, log in where a report is expected, make a change, play on so that its effects
 * can arrive, then compare with values read beforehand. Since battles go on meanwhile, gains of
 * gems and gold are checked by lower bounds or ranges, those of portal coins and chests exactly.
 */
#include "engine/core/Host.h"
#include "engine/core/Strings.h"
#include "framework/gamesystems/Ids.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/utilities/Timer.h"
#include "game/battle/flow/BattleStatistics.h"
#include "game/battle/party/Party.h"
#include "game/director/ServicesTest.h"
#include "game/director/screens/DirectorScreens.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"
#include "game/world/WorldManager.h"
#include "game/world/constants/GameIdentifiers.h"
#include "services/PortalPage.h"
#include "services/local/LocalGamesService.h"
#include "services/local/LocalLog.h"

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::GamePlatform;

class StoreAndReportsTest : public ServicesTest {
protected:
    double Held(StatCode code) { return Director().Balance(code).Value(); }
    int Chests(std::string_view id) { return Require(FindById(Director().Chests, id)).CurrentLevel; }
};

TEST_F(StoreAndReportsTest, EveryProductFamilyPaysOnceAndSurvivesARestart) {
    Play(20);
    // Gives and Amount pick the product; the rest is what the balances must change by. The two can
    // differ: the product found by 1010 gems has to pay 1025.
    struct Case {
        StatCode Gives;
        double Amount;
        double Gems;
        double PortalCoins;
        int Chests10, Chests11, Chests12;
    };
    const Case cases[] = {
        {StatCode::Gems, 1010, 1025, 0, 0, 0, 0},           {StatCode::ExtraCurrency4, 3, 0, 3, 0, 0, 0},
        {StatCode::ExtraCurrency11, 0, 10000, 10, 2, 0, 0}, {StatCode::ExtraCurrency8, 0, 12500, 25, 1, 1, 1},
        {StatCode::ExtraCurrency9, 0, 30000, 50, 2, 2, 2},  {StatCode::ExtraCurrency10, 0, 60000, 100, 3, 3, 3},
        {StatCode::ExtraCurrency6, 0, 0, 1, 0, 0, 0},       {StatCode::Null, 5, 0, 0, 0, 0, 0},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.Gives));
        const double gems = Held(StatCode::Gems);
        const double coins = Held(StatCode::ExtraCurrency4);
        const int chests[] = {Chests("chest_10"), Chests("chest_11"), Chests("chest_12")};
        Buy(Product(each.Gives, each.Amount));
        Play(30);
        EXPECT_GE(Held(StatCode::Gems) - gems, each.Gems);
        // For 1025 gems the gain must lie from 1025 up to, but not including, 1075. The room of 50
        // is far below the smallest gem payment in the table, so gems paid twice still fail.
        EXPECT_LT(Held(StatCode::Gems) - gems, each.Gems + 50) << "beyond the odd gem that a battle drops";
        EXPECT_EQ(Held(StatCode::ExtraCurrency4) - coins, each.PortalCoins);
        EXPECT_EQ(Chests("chest_10") - chests[0], each.Chests10);
        EXPECT_EQ(Chests("chest_11") - chests[1], each.Chests11);
        EXPECT_EQ(Chests("chest_12") - chests[2], each.Chests12);
    }
    EXPECT_FALSE(Director().CanShowStarterOffer);

    const double gems = Held(StatCode::Gems);
    const double coins = Held(StatCode::ExtraCurrency4);
    CloseAndReopenHere();
    Play(1);
    EXPECT_GE(Held(StatCode::Gems), gems);
    EXPECT_EQ(Held(StatCode::ExtraCurrency4), coins);
    // The stat keeps two figures: the coins add to Value(), by 189 over the table, while
    // ValueComputed() has to read 3.
    EXPECT_EQ(Director().Balance(StatCode::ExtraCurrency4).ValueComputed(), 3) << "the slot bought";
    // The sum of the column, 2 + 1 + 2 + 3, so it also requires that the test began with none and
    // that the restart pays nothing again.
    EXPECT_EQ(Chests("chest_10"), 8);
    EXPECT_FALSE(Director().CanShowStarterOffer);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(StoreAndReportsTest, AGoldPackIsWorthTheNextLevelsOfTheStrongestHeroAndNothingWithoutOne) {
    Play(10);
    Leveler& hero = *Director().HeroesActive->Levelers().front();
    const double price = ConstantsManager::GetCostToLevelUpHero(hero, 35);
    const double gold = Gold().Value();
    Buy(Product(StatCode::Gold));
    Play(20);
    EXPECT_GE(Gold().Value() - gold, price);
    EXPECT_EQ(Director().GoldBuysThisReset, 1);

    // With the party empty there is no hero to take a price from. The purchase still has to be
    // counted, as the second since the reset, and leave no failure behind.
    Director().HeroesActive->RemoveAll(false, false, false);
    Buy(Product(StatCode::Gold));
    Play(1);
    EXPECT_EQ(Director().GoldBuysThisReset, 2);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(StoreAndReportsTest, SpendingGemsReportsAtItsPointsAndAlwaysToTheBackend) {
    Play(5);
    Stat& gems = Director().Balance(StatCode::Gems);
    gems.SetValue(3e12, false, true);
    LogIn();
    gems.SetValue(37, true, false);
    Play(1);
    // The log is searched as a whole, so this has to come before the step to 0, whose entry would
    // be found too.
    EXPECT_EQ(Services::LocalLog::Text().find("current_gems"), std::string::npos) << "37 is no analytics point";
    EXPECT_EQ(Cloud().Statistics().at("Current Gems"), 37);
    gems.SetValue(0, true, false);
    Play(1);
    EXPECT_NE(Services::LocalLog::Text().find("current_gems"), std::string::npos);
}

TEST_F(StoreAndReportsTest, FiguresBeyondThirtyTwoBitsReachTheBackendSaturated) {
    Play(5);
    LogIn();
    Stat& gems = Director().Balance(StatCode::Gems);
    // Both amounts exceed 2147483647, the largest int of 32 bits, and converting such a double to
    // int directly is undefined in C++. The expected figure is that largest int, not a wrapped or
    // negative number.
    gems.SetValue(1e13, false, true);
    gems.SetValue(9e12, true, false);
    Play(1);
    EXPECT_EQ(Cloud().Statistics().at("Current Gems"), std::numeric_limits<int>::max());
}

TEST_F(StoreAndReportsTest, EachTipShowsOnceAndTheStarterOfferWaitsForItsMoment) {
    struct TipBoard : DirectorScreens {
        void ShowTip(ShowTipType type) override { Shown.push_back(type); }
        std::vector<ShowTipType> Shown;
    } board;
    Game().Provide<DirectorScreens>(board);
    // Four requests, two tips: the repeated Dungeon and EnemyInfo are not shown. PortalOfRenewal
    // is still missing after Play(0.5) and there after Play(1), so the tips do not come all at
    // once.
    Director().ShowTip(ShowTipType::Dungeon);
    Director().ShowTip(ShowTipType::Dungeon);
    Director().ShowTip(ShowTipType::EnemyInfo);
    Director().ShowTip(ShowTipType::PortalOfRenewal);
    Play(0.5);
    EXPECT_EQ(board.Shown, (std::vector{ShowTipType::Dungeon}));
    Play(1);
    EXPECT_EQ(board.Shown, (std::vector{ShowTipType::Dungeon, ShowTipType::PortalOfRenewal}));
    EXPECT_EQ(Director().TipsShown.Dungeon, 1);

    GameManager::MainWorldLevel().SetLevel(51, true, false);
    // 216000 seconds are 60 hours. That age exactly still qualifies and one second more does not,
    // so the limit is inclusive.
    Director().TimeFirstSession = Calendar.Now.AddSeconds(-216000).Ticks;
    Director().LastTimeShownStarterOffer = {};
    EXPECT_TRUE(Director().CanWeShowStarterOffer());
    Director().TimeFirstSession -= DateTime::TicksPerSecond;
    EXPECT_FALSE(Director().CanWeShowStarterOffer());
    // Goes back to the qualifying age, so that the next checks turn on the time of the last
    // showing alone: 5 hours are too few, 7 are enough.
    Director().TimeFirstSession += DateTime::TicksPerSecond;
    Director().LastTimeShownStarterOffer = Calendar.Now.AddSeconds(-5 * 3600);
    EXPECT_FALSE(Director().CanWeShowStarterOffer());
    Director().LastTimeShownStarterOffer = Calendar.Now.AddSeconds(-7 * 3600);
    EXPECT_TRUE(Director().CanWeShowStarterOffer());
    GameManager::MainWorldLevel().SetLevel(50, true, false);
    EXPECT_FALSE(Director().CanWeShowStarterOffer());
}

TEST_F(StoreAndReportsTest, TheClosingOfflineDialogLeadsToTheRatingPromptFirstAndToTheOfferOnlyWhereItIsSold) {
    GameManager::MainWorldLevel().SetLevel(51, true, false);
    Director().LastTimeShownStarterOffer = {};
    // The offer must be due beforehand; otherwise a result of Nothing below would say nothing
    // about the edition.
    ASSERT_TRUE(Director().CanWeShowStarterOffer());
    struct Case {
        GamePlatform Edition;
        bool RatingDue;
        OfflineGainsFollowUp FollowUp;
    };
    const Case cases[] = {
        {GamePlatform::Android, true, OfflineGainsFollowUp::RatingPrompt},
        {GamePlatform::Android, false, OfflineGainsFollowUp::StarterOffer},
        {GamePlatform::IOS, false, OfflineGainsFollowUp::StarterOffer},
        {GamePlatform::Editor, false, OfflineGainsFollowUp::StarterOffer},
        {GamePlatform::Brastovane, false, OfflineGainsFollowUp::Nothing},
        {GamePlatform::Brastovane, true, OfflineGainsFollowUp::RatingPrompt},
        {GamePlatform::Windows, false, OfflineGainsFollowUp::Nothing},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(EnumName(each.Edition));
        // OverridePlatform() returns a reference, and the assigned edition stays until the next
        // assignment; the check after the loop therefore sets Android again.
        Utilities::PlatformUtility::OverridePlatform() = each.Edition;
        EXPECT_EQ(Director().FollowUpToOfflineGains(each.RatingDue), each.FollowUp);
    }
    Utilities::PlatformUtility::OverridePlatform() = GamePlatform::Android;
    Director().CanShowStarterOffer = false;
    EXPECT_EQ(Director().FollowUpToOfflineGains(false), OfflineGainsFollowUp::Nothing);
}

TEST_F(StoreAndReportsTest, PermanentBoostsStartTheBoostsOfTheScreenInUseForGoodAndLeaveTheFreeAndVideoOnesAlone) {
    Play(2);
    // 5000 days in seconds, 432000000. Floats of this size are 32 apart and this number is a
    // multiple of 32, so it is held exactly and can be compared with EXPECT_EQ; taking a single
    // second off rounds back to it.
    constexpr float Forever = 5000.0f * 86400;
    // Looks the boost up on every call, so it stays usable after a device is opened or the game
    // restarted, when a kept reference could be stale.
    const auto effect = [this](std::string_view id) -> Unlockable& {
        return *Require(FindById(Director().Boosts, id)).Unlockables.front();
    };
    const auto timeLeft = [&](std::string_view id) { return effect(id).TimerInfo.DurationTimer->TimeLeft(); };
    struct Case {
        Screen Display;
        const char* Started;   ///< this screen's own
        const char* LeftAlone; ///< the other screen's
    };
    // The shape of the screen decides: taller than wide starts B10, wider than tall B09.
    const Case cases[] = {{{1080, 1920}, "B10", "B09"}, {{1920, 1080}, "B09", "B10"}};
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Started);
        OpenDevice(GamePlatform::Android);
        Game().GetHost().Display = each.Display;
        Play(2);
        // Used and then paused before the purchase, so that two things show apart: the purchase
        // extends its time but does not resume it.
        effect("B08").Use();
        effect("B08").Pause(true);
        const float freeGemsLeft = timeLeft("B15");
        Buy(Product(StatCode::ExtraCurrency12));
        Play(1);

        EXPECT_TRUE(Director().HasPermanentBoosts);
        EXPECT_EQ(effect(each.Started).CurrentUseType, InUseType::InUse);
        EXPECT_EQ(timeLeft(each.Started), Forever);
        EXPECT_NE(effect(each.LeftAlone).CurrentUseType, InUseType::InUse);
        EXPECT_LT(timeLeft(each.LeftAlone), Forever);
        EXPECT_EQ(effect("B08").CurrentUseType, InUseType::Paused) << "a paused boost stays paused";
        EXPECT_EQ(timeLeft("B08"), Forever);
        EXPECT_NE(effect("B03").CurrentUseType, InUseType::InUse) << "paid with a video";
        EXPECT_NE(effect("B14").CurrentUseType, InUseType::InUse);
        EXPECT_LE(timeLeft("B15"), freeGemsLeft);
        EXPECT_EQ(timeLeft("B04"), Forever);
    }

    CloseAndReopenHere();
    Play(1);
    EXPECT_TRUE(Director().HasPermanentBoosts);
    EXPECT_EQ(effect("B04").CurrentUseType, InUseType::InUse);
    EXPECT_GT(timeLeft("B04"), Forever - 3600);
    EXPECT_TRUE(TakeFailures().empty());
}

TEST_F(StoreAndReportsTest, ItemsFoundReachTheGamesServiceAndTheBackend) {
    auto& games = Game().Use<Services::LocalGamesService>();
    Play(2);
    LogIn();
    ASSERT_TRUE(games.IsAuthenticated());
    const auto owned = [this] {
        return static_cast<int>(std::count_if(Director().Gear.begin(), Director().Gear.end(),
                                              [](const Ref<Leveler>& item) { return item->IsActive; }));
    };
    // owned() is counted again for each item, so the loop stops at ten even if some were held at
    // the start. The ASSERT catches a list too short or a start with more.
    for (const Ref<Leveler>& item : Director().Gear)
        if (!item->IsActive && owned() < 10)
            item->SetLevel(1, true, true);
    ASSERT_EQ(owned(), 10);
    Play(5);
    EXPECT_TRUE(games.Achievements().contains("items_10"));
    EXPECT_FALSE(games.Achievements().contains("items_25"));
    EXPECT_EQ(Cloud().Statistics().at("Items Found"), 10);

    Require(FindById(Director().Chests, "chest_11")).SetLevel(1, true, true);
    Play(1);
    EXPECT_EQ(Cloud().Statistics().at("Chests Bought"), 1);
}

TEST_F(StoreAndReportsTest, TheHighestStageAndARenewalEarnTheirAchievementsOnceSignedIn) {
    auto& games = Game().Use<Services::LocalGamesService>();
    Play(2);
    CurrentGame::World& road = *WorldManager::Instance()->World;
    // Level 199 lies past the mark of stage_100, yet a victory before the login must leave nothing
    // behind; the later victory then has to earn stage_100 and stage_200 together.
    road.Level->SetLevel(199, true, false);
    BattleStatistics::DoVictoryStats(Director().GameStats, road, AreaType::Stage, *Director().HeroesActive);
    EXPECT_TRUE(games.Achievements().empty()) << "nothing is kept for a player not signed in";

    LogIn();
    ASSERT_TRUE(games.IsAuthenticated());
    road.Level->SetLevel(200, true, false);
    BattleStatistics::DoVictoryStats(Director().GameStats, road, AreaType::Stage, *Director().HeroesActive);
    EXPECT_TRUE(games.Achievements().contains("stage_100"));
    EXPECT_TRUE(games.Achievements().contains("stage_200"));
    EXPECT_FALSE(games.Achievements().contains("stage_300"));
    // One more than the level set: 200 gives 201.
    EXPECT_EQ(games.Scores().at("highest_stage"), 201);

    EXPECT_FALSE(games.Achievements().contains("renewal"));
    Director().Reset(false, false, false);
    Play(5);
    EXPECT_TRUE(games.Achievements().contains("renewal"));
}

TEST_F(StoreAndReportsTest, QuestsCompletedReachTheGamesServiceOfTheEditionThePortalAndTheBackend) {
    using Identifiers = GameIdentifiers;
    struct Case {
        GamePlatform Edition;
        int Active; ///< complete and tracked; one more is complete but no longer tracked
    };
    for (const Case each :
         {Case{GamePlatform::Android, 12}, Case{GamePlatform::IOS, 30}, Case{GamePlatform::Brastovane, 7}}) {
        SCOPED_TRACE(EnumName(each.Edition));
        OpenDevice(each.Edition);
        Play(1);
        LogIn();
        auto& games = Game().Use<Services::LocalGamesService>();
        // Drops the calls made so far, so that front() further down is the first one made after
        // this point.
        Portal.Calls.clear();

        std::vector<Quest*> shown;
        Quest* hidden = nullptr;
        for (const Ref<Quest>& quest : Director().AllQuests) {
            quest->IsComplete = false;
            // The limit is inclusive, so Active + 1 quests are taken: 13 for Android. hidden is
            // overwritten for each remaining quest and ends as the last of them.
            if (Count(shown) <= each.Active)
                shown.push_back(quest.Get());
            else
                hidden = quest.Get();
        }
        ASSERT_EQ(Count(shown), each.Active + 1);
        for (Quest* quest : shown)
            quest->IsComplete = quest->IsActive = true;
        // The last one counts as complete but no longer as tracked: the backend is to get 13 on
        // Android, the leaderboard 12.
        shown.back()->IsActive = false;
        // One event for a single quest is enough, because the expected totals come from the state
        // of the whole list; the flags must therefore be set first.
        shown.front()->OnQuestComplete.Raise(*shown.front());
        Play(1);

        EXPECT_EQ(Cloud().Statistics().at("Total Quests"), each.Active + 1);
        const auto score = [&](const std::string& board) {
            return games.Scores().contains(board) ? games.Scores().at(board) : -1;
        };
        if (each.Edition == GamePlatform::Android) {
            EXPECT_EQ(score(Identifiers::AndroidConstants::LeaderboardTotalQuestsCompleted()), each.Active);
            EXPECT_TRUE(games.Achievements().contains("quests_10"));
        } else if (each.Edition == GamePlatform::IOS) {
            EXPECT_EQ(score(Identifiers::IOSConstants::LeaderboardTotalQuestsCompleted()), each.Active);
        } else {
            ASSERT_FALSE(Portal.Calls.empty());
            EXPECT_EQ(Portal.Calls.front(), std::string(Services::PortalPage::SubmitStatisticFunction) +
                                                "(\"Quests Completed\"," + std::to_string(each.Active) + ")");
        }
        EXPECT_FALSE(games.Achievements().contains("quests_25")) << "only the phone that counted 25 unlocks it";

        // A quest that vanishes once done is no news to anyone.
        ASSERT_NE(hidden, nullptr);
        const int sent = Wire().SentCount(Services::Request::UpdatePlayerStatistics);
        hidden->HiddenOnComplete = hidden->IsComplete = true;
        hidden->OnQuestComplete.Raise(*hidden);
        EXPECT_EQ(Wire().SentCount(Services::Request::UpdatePlayerStatistics), sent);
    }
}

TEST_F(StoreAndReportsTest, TheFreeGemsBoostPaysEvenWithoutALogin) {
    Play(5);
    const double gems = Held(StatCode::Gems);
    Unlockable& effect = *Require(FindById(Director().Boosts, "B15")).Unlockables.front();
    // Raises the event by hand, without using the boost, so only the reaction to the change is
    // tested. At least 100 gems must arrive though this test does not call LogIn().
    effect.OnUseTypeChanged.Raise(effect, InUseType::InUse);
    Play(20);
    EXPECT_GE(Held(StatCode::Gems), gems + 100);
}

} // namespace
} // namespace Ravelnor::CurrentGame
