/*
 * Checks which statistics, purchases and boosts are reported, at which values, and to whom. A
 * recorder stands in for the analytics clients and turns each call into a line of text, while the
 * values kept by the backend are read from the test cloud. The two are compared separately,
 * because a value can reach the backend without causing an event. Most tests set a statistic
 * quietly to just below a value, step onto it with notification, and then take the lines sent
 * since the last look.
 */
#include "services/Analytics.h"
#include "engine/core/Format.h"
#include "framework/gamesystems/Ids.h"
#include "framework/utilities/Timer.h"
#include "game/director/ServicesTest.h"
#include "game/world/constants/GameIdentifiers.h"

namespace Ravelnor::CurrentGame {
namespace {

using Utilities::GamePlatform;
using Lines = std::vector<std::string>;

/// Notes what reaches the two analytics clients, a line each.
struct AnalyticsRecorder : Services::Analytics {
    void CustomEvent(std::string_view name, const Services::Parameters& parameters) override {
        std::string line(name);
        for (const auto& [key, value] : parameters)
            line += " " + key + "=" + value.Text();
        // The value's own text form is kept, so strings appear in quotes and numbers do not, as in
        // id="pack" price=100.
        Sent.push_back(line);
    }
    void Transaction(std::string_view productId, double amount, std::string_view currency, std::string_view) override {
        Sent.push_back(Format("transaction {} {} {}", productId, amount, currency));
    }
    void NamedEvent(std::string_view name) override { Sent.push_back("named " + std::string(name)); }

    Lines Sent;
};

class AnalyticsTest : public ServicesTest {
protected:
    AnalyticsTest() { StartLoggedIn(GamePlatform::Android); }

    void StartLoggedIn(GamePlatform edition) {
        OpenDevice(edition);
        Play(2);
        LogIn();
        // The recorder goes in after the login and is emptied at once, so that nothing from
        // starting up or logging in shows in a test's first lines.
        Game().Provide<Services::Analytics>(recorder);
        TakeSent();
    }

    Stat& Statistic(StatCode code, AttributeValue tag) { return Require(FindStat(Director().GameStats, code, tag)); }
    Stat& HighestStageOfWorld() {
        // The world can hold several statistics with this code; the one without attributes is the
        // overall one.
        for (const Ref<Stat>& stat : GameManager::MainWorldLevel().GameStats)
            if (stat->Code() == StatCode::HighestLevelReached && stat->Attributes.empty())
                return *stat;
        throw std::logic_error("no highest stage");
    }

    /// What went to the clients since the last call.
    Lines TakeSent() { return std::exchange(recorder.Sent, {}); }
    /// The backend's value of the statistic, or -1 while it has none.
    int Backend(const std::string& name) {
        const std::map<std::string, int> statistics = Cloud().Statistics();
        return statistics.contains(name) ? statistics.at(name) : -1;
    }

    AnalyticsRecorder recorder;
};

TEST_F(AnalyticsTest, TheHighestStageIsReportedAtItsPointsWithMilestonesUpTo275) {
    Stat& highest = HighestStageOfWorld();
    // The best stage ever starts below the first case, since a stage under that best is not
    // reported.
    Statistic(StatCode::Highest, AttributeValue::ObjectType_Stage).SetValue(4, false, false);
    struct Case {
        double Stage;
        Lines Sent;
    };
    // 5 and 275 give an event and a milestone, whose number is padded to three digits. 30 is no
    // reporting point, and 300 is one but lies past the last milestone.
    const Case cases[] = {
        {5, {"highest_stage value=\"5\"", "named highest_stage_005"}},
        {30, {}},
        {275, {"highest_stage value=\"275\"", "named highest_stage_275"}},
        {300, {"highest_stage value=\"300\""}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Stage);
        highest.SetValue(each.Stage - 1, false, false);
        // The first call moves the value without notice, and this one announces the last step. The
        // value thus lands exactly on the stage under test.
        highest.SetValue(each.Stage, true, false);
        EXPECT_EQ(TakeSent(), each.Sent);
        // The backend is told of stage 30 too, although no event was sent for it.
        EXPECT_EQ(Backend("Highest Stage Reached"), each.Stage);
    }

    // Climbing again after a reset, below the best stage ever reached, is no news.
    Statistic(StatCode::Highest, AttributeValue::ObjectType_Stage).SetValue(400, false, false);
    highest.SetValue(350, true, false);
    EXPECT_EQ(TakeSent(), Lines{});
    EXPECT_EQ(Backend("Highest Stage Reached"), 300);
}

TEST_F(AnalyticsTest, TheFirstRenewalIsAnEventOfItsOwnAndEveryRenewalReachesTheBackend) {
    Stat& renewals = Statistic(StatCode::Total, AttributeValue::ObjectType_Special);
    // The cases below count from zero: adding 1, 1 and 3 gives totals of 1, 2 and 5.
    ASSERT_EQ(renewals.CulmulativeValue(), 0);
    struct Case {
        double Added;
        Lines Sent;
    };
    // The first renewal has an event name of its own, the second is sent to the backend alone, and
    // the fifth is reported under the general name.
    const Case cases[] = {
        {1, {"resets1 value=\"1\"", "named resets1"}},
        {1, {}},
        {3, {"resets value=\"5\""}},
    };
    for (const Case& each : cases) {
        renewals.Add(each.Added, true);
        // The trace is set after the addition, so a failure names the new total and not the old
        // one.
        SCOPED_TRACE(renewals.CulmulativeValue());
        EXPECT_EQ(TakeSent(), each.Sent);
        EXPECT_EQ(Backend("Total Resets"), renewals.CulmulativeValue());
    }
}

TEST_F(AnalyticsTest, CountsAreReportedAtTheirOwnPoints) {
    // Stages cleared: at 1 and every fifth, else not at all, not even to the backend.
    Stat& stages = Statistic(StatCode::Total, AttributeValue::ObjectType_Stage);
    // Tops the total up to the next multiple of five, whatever it starts from: 3 gets 2 more and
    // becomes 5, while 5 gets a full 5 and becomes 10.
    stages.Add(5 - std::fmod(stages.CulmulativeValue(), 5), true);
    const int point = static_cast<int>(stages.CulmulativeValue());
    EXPECT_EQ(TakeSent(), Lines{Format("total_stages value=\"{}\"", point)});
    EXPECT_EQ(Backend("Total Stages"), point);
    // One past a multiple of five is no reporting point, and here the backend keeps the older
    // value as well.
    stages.Add(1, true);
    EXPECT_EQ(TakeSent(), Lines{});
    EXPECT_EQ(Backend("Total Stages"), point);

    // True deaths are counted often too; the highest hero level only at 5, 10 and every 25th.
    struct Case {
        AttributeValue Code;
        StatCode Stat;
        double Value;
        Lines Sent;
    };
    // The second death and hero level 15 send no event, yet the check after each case expects the
    // backend to hold them.
    const Case cases[] = {
        {AttributeValue::ObjectType_Misc, StatCode::Total, 1, {"true_deaths value=\"1\""}},
        {AttributeValue::ObjectType_Misc, StatCode::Total, 2, {}},
        {AttributeValue::ObjectType_Hero, StatCode::Highest, 15, {}},
        {AttributeValue::ObjectType_Hero, StatCode::Highest, 50, {"highest_hero_level value=\"50\""}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.Value);
        Stat& stat = Statistic(each.Stat, each.Code);
        stat.SetValue(each.Value - 1, false, false);
        stat.SetValue(each.Value, true, false);
        EXPECT_EQ(TakeSent(), each.Sent);
        // The table uses just two statistics, so the code alone tells which backend name to read.
        EXPECT_EQ(Backend(each.Stat == StatCode::Total ? "True Deaths" : "Highest Hero Level"), each.Value);
    }
}

TEST_F(AnalyticsTest, APurchaseIsAStoreEventAndOnlyRealMoneyIsATransaction) {
    struct Case {
        GamePlatform Edition;
        StatCode PaidIn;
        double Price;
        std::string ProductId;
        Lines Sent;
        int MoneySpent; ///< -1: none sent yet
    };
    const std::string smallPack = GameIdentifiers::IAPProductID::SmallDiamondPackBrastovane();
    // Gems cause a store event but leave the money spent untouched. On Android 4.99 reaches the
    // backend as 5 without a transaction. In the other edition the amount follows the product id
    // and not the price: the unknown "pack" counts as 0 and the small pack as 1, although both
    // cost 2.5.
    const Case cases[] = {
        {GamePlatform::Android,
         StatCode::Gems,
         100,
         "pack",
         {"store product=\"Pack\" id=\"pack\" price=100 currency=\"GEM\""},
         -1},
        {GamePlatform::Android,
         StatCode::Money,
         4.99,
         "pack",
         {"store product=\"Pack\" id=\"pack\" price=4.99 currency=\"USD\""},
         5},
        {GamePlatform::Brastovane,
         StatCode::Money,
         2.5,
         "pack",
         {"store product=\"Pack\" id=\"pack\" price=2.5 currency=\"USD\"", "transaction pack 0 USD"},
         0},
        {GamePlatform::Brastovane,
         StatCode::Money,
         2.5,
         smallPack,
         {Format("store product=\"Pack\" id=\"{}\" price=2.5 currency=\"USD\"", smallPack),
          Format("transaction {} 1 USD", smallPack)},
         1},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.ProductId + " " + std::string(EnumName(each.PaidIn)));
        // Each case opens its device anew, so the money spent does not add up from one case to the
        // next.
        StartLoggedIn(each.Edition);
        auto& type = Make<GameSystems::StatType>("Paid in");
        type.StatCode = each.PaidIn;
        // The acronym of the type paid in is what the events give as their currency.
        type.Acronym = each.PaidIn == StatCode::Money ? "USD" : "GEM";
        auto& cost = Make<Stat>("Cost");
        cost.StatType = type;
        cost.SetValue(each.Price, false, true);
        GameSystems::IAPProduct& product = Product(StatCode::Null);
        product.Id = each.ProductId;
        product.ProductName = "Pack";
        product.Cost = cost;
        Buy(product);
        EXPECT_EQ(TakeSent(), each.Sent);
        EXPECT_EQ(Backend("Money Spent"), each.MoneySpent);
        const std::vector<std::string> events = Cloud().Events();
        ASSERT_FALSE(events.empty());
        // The backend gets the purchase as an event of its own, so the last one it holds is
        // checked too.
        EXPECT_NE(events.back().find(" store {\"product\":\"Pack\""), std::string::npos) << events.back();
    }
}

TEST_F(AnalyticsTest, TheFreeBoostsPayOnEveryUseAndTheirReportWaitsForALogin) {
    Play(1);
    const auto held = [this](StatCode code) { return Director().Balance(code).Value(); };
    const double gems = held(StatCode::Gems);
    const double coins = held(StatCode::ExtraCurrency4);
    Leveler& freeGems = Require(FindById(Director().Boosts, "B15"));
    Unlockable& effect = *freeGems.Unlockables.front();
    effect.OnUseTypeChanged.Raise(effect, InUseType::InUse);
    const Utilities::Timer& duration = *effect.TimerInfo.DurationTimer;
    // Lengthening a running boost counts as another use, so it is reported and paid again.
    effect.TimerInfo.DurationTimer->SetTimeLeft(duration.TimeLeft() + 60); // lengthened while it runs
    Unlockable& coin = *Require(FindById(Director().Boosts, "B14")).Unlockables.front();
    coin.OnUseTypeChanged.Raise(coin, InUseType::InUse);
    // A pause is not a use. The coin boost therefore appears once in the lines below and pays a
    // single coin.
    coin.OnUseTypeChanged.Raise(coin, InUseType::Paused);
    const std::string name = freeGems.ReferenceName;
    EXPECT_EQ(TakeSent(),
              (Lines{"boost boost=" + Services::Literal(name).Text(), "named boost",
                     "boost boost=" + Services::Literal(name).Text(), "named boost",
                     "boost boost=" + Services::Literal(coin.RootLeveler()->ReferenceName).Text(), "named boost"}));
    Play(20);
    // Two uses of the gem boost pay 200 together. The upper bound leaves room for a few gems from
    // elsewhere but would catch a third payment.
    EXPECT_GE(held(StatCode::Gems), gems + 200);
    EXPECT_LT(held(StatCode::Gems), gems + 250);
    EXPECT_EQ(held(StatCode::ExtraCurrency4), coins + 1);

    // The reopened game has no login yet and has lost the recorder, which must be provided again.
    // The boost is looked up afresh too, as the earlier references belong to the closed game.
    CloseAndReopenHere();
    Game().Provide<Services::Analytics>(recorder);
    Unlockable& again = *Require(FindById(Director().Boosts, "B15")).Unlockables.front();
    again.OnUseTypeChanged.Raise(again, InUseType::InUse);
    EXPECT_EQ(TakeSent(), Lines{}) << "not logged in";
}

} // namespace
} // namespace Ravelnor::CurrentGame
