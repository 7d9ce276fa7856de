/*
 * Draws rewards straight from ChestDraws, with no chest screen in between, and holds them against
 * tables of rates and ranges. Some tests draw many times and allow for chance, while others script
 * the rolls of Random so that one exact outcome must follow. The fixture passes the director's
 * currencies and gear to the draw together with its own pools, and the last two tests look at how
 * those pools are built and at a draw with no gear at all.
 */
#include "ChestScene.h"

#include "engine/core/Random.h"
#include "game/director/GameManager.h"

#include <cmath>

namespace Ravelnor::CurrentGame {
namespace {

using ChestDraws::RateTable;

/// Each chest's rates, as the players are told them: entry k is the chance of at least k stars.
struct Rates {
    const char* Chest;
    // The entries are cumulative, so the chance of exactly k stars is entry k less entry k + 1.
    // For a normal item of Stars0, exactly one star is 0.2 - 0.1 = 0.1, and no star at all is 1 -
    // 0.2 = 0.8.
    RateTable Normal;
    RateTable Unique;
};

// Each unique table starts with 1, 1, so a unique item rolls at least one star. An entry of 0
// marks a star count that must not come up at all.
const Rates NormalChests[] = {
    {ChestId::Stars0, {1, 0.2f, 0.1f, 0.05f, 0.025f, 0.01f, 0.005f}, {1, 1, 0.15f, 0.02f, 0, 0, 0}},
    {ChestId::Stars1, {1, 0.3f, 0.15f, 0.125f, 0.05f, 0.03f, 0.01f}, {1, 1, 0.15f, 0.1f, 0.03f, 0, 0}},
    {ChestId::Stars2, {1, 0.5f, 0.25f, 0.15f, 0.125f, 0.04f, 0.02f}, {1, 1, 0.25f, 0.15f, 0.05f, 0, 0}},
    {ChestId::Stars3, {1, 0.75f, 0.5f, 0.25f, 0.125f, 0.06f, 0.03f}, {1, 1, 0.35f, 0.25f, 0.15f, 0.1f, 0}},
    {ChestId::Stars4, {1, 1, 0.75f, 0.5f, 0.25f, 0.125f, 0.06f}, {1, 1, 0.5f, 0.35f, 0.25f, 0.15f, 0.1f}},
    {ChestId::Stars5, {1, 1, 1, 0.75f, 0.5f, 0.25f, 0.125f}, {1, 1, 0.75f, 0.5f, 0.35f, 0.25f, 0.15f}},
    {ChestId::Stars6, {1, 1, 1, 1, 0.75f, 0.5f, 0.25f}, {1, 1, 1, 0.75f, 0.5f, 0.35f, 0.25f}},
};

class ChestDrawsTest : public ChestScene {
protected:
    // Item numbers count from 1, and the number decides what kind of reward comes: in a normal
    // chest item 1 is gear and item 3 a currency.
    ChestReward draw(std::string_view id, int itemNumber) {
        return ChestDraws::Draw(chest(id), itemNumber, director().Currencies, director().Gear, pools);
    }

    /// That the share of draws at or above each star count is the table's, within what chance allows.
    static void expectShares(const std::array<int, 7>& counts, const RateTable& table, const std::string& what) {
        int total = 0;
        for (int count : counts)
            total += count;
        // The shares below divide by the total. A failure here leaves only this helper, and the
        // calling test goes on.
        ASSERT_GT(total, 0) << what;
        // Entry 0 is 1 in the tables and would hold for any draws, so the comparison starts at one
        // star.
        for (int stars = 1; stars < 7; ++stars) {
            int atLeast = 0;
            for (int each = stars; each < 7; ++each)
                atLeast += counts[each];
            const double expected = table[stars];
            const double share = static_cast<double>(atLeast) / total;
            // This is the standard deviation of a share. For 0.2 over about 2550 normal draws it
            // is 0.0079, so the share may be off by 4.5 x 0.0079 + 0.002, about 0.038.
            const double spread = std::sqrt(expected * (1 - expected) / total);
            // Where the table says 0 or 1 the spread is 0 and only the 0.002 remains. Among about
            // 450 unique draws a single forbidden one is a share of 0.0022 and already fails.
            EXPECT_NEAR(share, expected, 4.5 * spread + 0.002) << what << ", at least " << stars << " stars";
        }
    }

    ChestItemPools pools;
};

TEST_F(ChestDrawsTest, ManySeededOpeningsFollowEachChestsRates) {
    // With 15 % of them unique, 3000 draws give about 450 unique and 2550 normal items, enough to
    // judge both tables.
    constexpr int Draws = 3000;
    for (const Rates& rates : NormalChests) {
        std::array<int, 7> normal{}, unique{};
        int uniques = 0;
        for (int i = 0; i < Draws; ++i) {
            const ChestReward reward = draw(rates.Chest, 1);
            ASSERT_FALSE(reward.IsCurrency()) << rates.Chest;
            // Counted by the stars rolled, not by the tier of the item given: that tier may be
            // lower, and the tables describe the roll. The index relies on rolls from 0 to 6.
            ++(reward.IsUnique ? unique : normal)[reward.RolledStars];
            uniques += reward.IsUnique;
            // The waterfall only ever falls.
            EXPECT_LE(ChestDraws::Tier(*reward.Item), reward.RolledStars) << rates.Chest;
        }
        expectShares(normal, rates.Normal, std::string(rates.Chest) + " normal");
        expectShares(unique, rates.Unique, std::string(rates.Chest) + " unique");
        // The spread is about 0.0065 here, so shares of unique items from about 0.121 to 0.179
        // pass.
        EXPECT_NEAR(uniques / double{Draws}, 0.15, 4.5 * std::sqrt(0.15 * 0.85 / Draws)) << rates.Chest;
    }

    // The fourth item of Premium2 is always unique and has rates of its own: at least one star,
    // and never six.
    const RateTable royal = {1, 1, 0.5f, 0.35f, 0.2f, 0.075f, 0};
    std::array<int, 7> rolled{};
    for (int i = 0; i < Draws; ++i) {
        const ChestReward reward = draw(ChestId::Premium2, 4);
        EXPECT_TRUE(reward.IsUnique);
        ++rolled[reward.RolledStars];
    }
    expectShares(rolled, royal, "chest_11");
}

// A roll gives the highest star count whose entry is not below it, so a roll equal to an entry
// still earns that entry's stars. As a double, 0.2f is slightly more than 0.2; compared with a
// double 0.2, that roll would miss its star.
TEST_F(ChestDrawsTest, RollsMeetTheSinglePrecisionEntriesAtTheirEdges) {
    // Drawn in this order: the unique roll, the star roll, then the item among those of that star count.
    struct Case {
        const char* Chest;
        float Roll;
        bool Unique;
        int Stars;
    };
    // For Stars6 the normal entries are 1 up to three stars, so a roll of 1 gives 3, and 0.25 just
    // reaches the entry for six. The unique entries there are 1 only up to two stars, so the same
    // roll of 1 gives 2.
    const Case cases[] = {
        {ChestId::Stars6, 1.0f, false, 3}, {ChestId::Stars6, 0.25f, false, 6}, {ChestId::Stars0, 0.15f, true, 2},
        {ChestId::Stars0, 0.2f, false, 1}, {ChestId::Stars0, 0.0f, false, 6},  {ChestId::Stars6, 1.0f, true, 2},
    };
    for (const Case& each : cases) {
        // 14 % of the way from 1 to 101 is a roll of 15, which is unique; 15 % is 16, which is not.
        Random::Current().Script({each.Unique ? 0.14f : 0.15f, each.Roll, 0});
        const ChestReward reward = draw(each.Chest, 1);
        EXPECT_EQ(reward.IsUnique, each.Unique) << each.Chest << " " << each.Roll;
        EXPECT_EQ(reward.RolledStars, each.Stars) << each.Chest << " " << each.Roll;
    }
}

TEST_F(ChestDrawsTest, EachPremiumItemGivesWhatItsNumberSays) {
    struct Case {
        const char* Chest;
        int Item;
        int FixedStars; ///< -1 for rolled stars, or for a currency
        StatCode Currency;
        // The range of the amount, both ends included. It is read only for a currency, so the rows
        // for gear leave it at 0.
        double Least, Most;
    };
    // Below the curve's first boss level, shards are 1000 times the chest's factor, times 0.9 to 1.1.
    const Case cases[] = {
        {ChestId::Premium1, 1, 1, StatCode::Null, 0, 0},
        {ChestId::Premium1, 2, 1, StatCode::Null, 0, 0},
        {ChestId::Premium1, 3, -1, StatCode::Null, 0, 0},
        {ChestId::Premium1, 4, -1, StatCode::ExtraCurrency1, 90, 110},
        {ChestId::Premium1, 5, -1, StatCode::ExtraCurrency2, 3600, 4400},
        {ChestId::Premium1, 6, -1, StatCode::ExtraCurrency3, 1575, 1925},
        {ChestId::Premium1, 7, -1, StatCode::ExtraCurrency4, 1, 2},
        {ChestId::Premium1, 8, -1, StatCode::ExtraCurrency4, 1, 2},
        {ChestId::Premium2, 3, 3, StatCode::Null, 0, 0},
        {ChestId::Premium2, 5, -1, StatCode::Null, 0, 0},
        {ChestId::Premium2, 6, -1, StatCode::ExtraCurrency1, 180, 220},
        {ChestId::Premium2, 9, -1, StatCode::ExtraCurrency4, 2, 3},
        {ChestId::Premium3, 3, 5, StatCode::Null, 0, 0},
        {ChestId::Premium3, 7, -1, StatCode::Null, 0, 0},
        {ChestId::Premium3, 10, -1, StatCode::ExtraCurrency3, 9000, 11000},
        {ChestId::Premium3, 12, -1, StatCode::ExtraCurrency4, 3, 5},
    };
    // Stars and amounts are left to chance here, so each row is drawn twenty times.
    for (const Case& each : cases)
        for (int repeat = 0; repeat < 20; ++repeat) {
            const ChestReward reward = draw(each.Chest, each.Item);
            const std::string what = std::string(each.Chest) + " item " + std::to_string(each.Item);
            // StatCode::Null marks a row that gives gear, and gear from these premium items is
            // always unique.
            if (each.Currency == StatCode::Null) {
                ASSERT_FALSE(reward.IsCurrency()) << what;
                EXPECT_TRUE(reward.IsUnique) << what;
                if (each.FixedStars >= 0) {
                    EXPECT_EQ(reward.RolledStars, each.FixedStars) << what;
                }
                continue;
            }
            ASSERT_TRUE(reward.IsCurrency()) << what;
            EXPECT_EQ(reward.Currency->Code(), each.Currency) << what;
            EXPECT_GE(reward.Amount, each.Least) << what;
            // The upper end has a ten-thousandth to spare: a limit of 110 lets amounts up to
            // 110.011 pass.
            EXPECT_LE(reward.Amount, each.Most * 1.0001) << what;
            if (each.Currency == StatCode::ExtraCurrency4) {
                EXPECT_EQ(reward.Amount, std::floor(reward.Amount)) << what;
            }
        }
}

TEST_F(ChestDrawsTest, ANormalChestsThirdItemIsOneOfItsThreeCurrencies) {
    // A tier 0 chest: about 10 shards, 100 to 120 dungeon coins... times their bonuses of 1 and factors of 20 and 5.
    struct Case {
        // The scripted roll that chooses among the three currencies: 0 takes the first, 0.5 the
        // second and 0.99 the last.
        float Pick;
        StatCode Currency;
        double Least, Most;
    };
    const Case cases[] = {{0.0f, StatCode::ExtraCurrency1, 9, 11},
                          {0.5f, StatCode::ExtraCurrency2, 1800, 2200},
                          {0.99f, StatCode::ExtraCurrency3, 450, 550}};
    for (const Case& each : cases) {
        // Only the choice of currency is scripted, so the amount is checked as a range of 10 %
        // either way, such as 1800 to 2200 around 2000.
        Random::Current().Script({each.Pick});
        const ChestReward reward = draw(ChestId::Stars0, 3);
        ASSERT_TRUE(reward.IsCurrency());
        EXPECT_EQ(reward.Currency->Code(), each.Currency);
        EXPECT_GE(reward.Amount, each.Least);
        EXPECT_LE(reward.Amount, each.Most * 1.0001);
    }
}

TEST_F(ChestDrawsTest, ShardsFollowTheHighestBossLevelOfTheMainWorld) {
    // From boss level 50 on, shards are 3 x (1 + 2 + ... + 99) = 14850 at level 100; the highest stage is not read.
    const StatList& stats = GameManager::MainWorldLevel().GameStats;
    Require(FindStat(stats, StatCode::HighestLevelReached, AttributeValue::ObjectType_Boss)).SetValue(100, false, true);
    // The entry without attributes is the highest stage. Put into the same sum, 500 would give 3 x
    // 124750 = 374250, far outside the ranges below, so a draw that read the wrong entry would
    // fail.
    for (const Ref<Stat>& each : stats)
        if (each->Code() == StatCode::HighestLevelReached && each->Attributes.empty())
            each->SetValue(500, false, true);
    struct Case {
        const char* Chest;
        int Item;
        // The chest's share of the 14850 shards: 0.01 makes 148.5, and with the 10 % either way
        // about 134 to 163.
        double Factor;
    };
    const Case cases[] = {{ChestId::Stars0, 3, 0.01}, {ChestId::Stars6, 3, 0.07}, {ChestId::Premium1, 4, 0.1}};
    for (const Case& each : cases) {
        // A first roll of 0 makes the third item of a normal chest shards, the only currency this
        // test is about.
        Random::Current().Script({0.0f});
        const ChestReward reward = draw(each.Chest, each.Item);
        ASSERT_TRUE(reward.IsCurrency()) << each.Chest;
        EXPECT_EQ(reward.Currency->Code(), StatCode::ExtraCurrency1) << each.Chest;
        EXPECT_GE(reward.Amount, 14850 * each.Factor * 0.9 * 0.9999) << each.Chest;
        EXPECT_LE(reward.Amount, 14850 * each.Factor * 1.1 * 1.0001) << each.Chest;
    }
}

TEST_F(ChestDrawsTest, UniqueDrawsTakeOnlyHeldSpecialsButAnyGenericOrWard) {
    ChestItemPools built = ChestDraws::BuildPools(director().Gear);
    const auto has = [](const std::vector<Ref<Leveler>>& pool, AttributeValue value) {
        return std::any_of(pool.begin(), pool.end(),
                           [&](const Ref<Leveler>& item) { return HasValue(item->Attributes, value); });
    };
    ASSERT_FALSE(built.UniqueGeneric.empty());
    ASSERT_FALSE(built.UniqueWards.empty());
    EXPECT_FALSE(has(built.NotUnique, AttributeValue::ObjectType_Special));
    // With no special item held, this loop has nothing to check; the second half of the test
    // covers one that is held.
    for (const Ref<Leveler>& item : built.UniqueSpecial)
        EXPECT_GT(item->CurrentLevel, 0) << item->Id;
    EXPECT_EQ(built.Unique.size(), built.UniqueSpecial.size() + built.UniqueGeneric.size() + built.UniqueWards.size());

    // Found once, a special item joins the pool.
    Leveler* special = nullptr;
    // Generic items and wards are passed over even when they are special too, since they may be
    // drawn without being held and would prove nothing here.
    for (const Ref<Leveler>& item : director().Gear)
        if (HasValue(item->Attributes, AttributeValue::ObjectType_Special) &&
            !HasValue(item->Attributes, AttributeValue::ItemType_Generic) &&
            !HasValue(item->Attributes, AttributeValue::ItemType_Ward) && item->CurrentLevel == 0) {
            special = item.Get();
            break;
        }
    ASSERT_NE(special, nullptr);
    special->LevelUp(false);
    // The pools reflect the gear as it was when they were built, so the new level shows only after
    // building them again.
    built = ChestDraws::BuildPools(director().Gear);
    EXPECT_NE(FindById(built.UniqueSpecial, special->Id), nullptr);
}

TEST_F(ChestDrawsTest, ADrawThatFindsNoItemPaysANormalChestsCurrency) {
    const std::vector<Ref<Leveler>> noGear;
    for (const char* id : {ChestId::Stars3, ChestId::Premium1}) {
        // Item 1 would be gear in both chests. The fixture's pools have not been used in this
        // test, so no earlier draw can have put items into them.
        const ChestReward reward = ChestDraws::Draw(chest(id), 1, director().Currencies, noGear, pools);
        ASSERT_TRUE(reward.IsCurrency()) << id;
        // ExtraCurrency4 comes from premium chests only, so even Premium1 has to fall back on the
        // three currencies of a normal chest.
        EXPECT_NE(reward.Currency->Code(), StatCode::ExtraCurrency4) << id;
        EXPECT_GT(reward.Amount, 0) << id;
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
