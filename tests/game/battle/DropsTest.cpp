/*
 * Measures drop chances by rolling many kills against a small item list and comparing the share of
 * each item id with rates worked out by hand; further down it checks coin and gem amounts and the
 * pauses after a battle. The fixture fills Items, Site describes the place, and Kill builds the
 * drop rules afresh from both. A test can therefore change an item's level or the site between two
 * calls and see the effect in the next one.
 */
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/flow/BattleOutcome.h"
#include "game/battle/loot/ItemDrops.h"
#include "game/battle/loot/LootRules.h"
#include "support/GameTest.h"

#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

using Tag = AttributeValue;
using Shares = std::map<std::string, double>;

class DropsTest : public GameTest {
protected:
    // At 20000 kills, four standard deviations around a chance of 0.15 come to about 0.01, so the
    // share seen must lie between 0.14 and 0.16.
    static constexpr int Kills = 20000;

    /// Regular items "r0" to "r6", which can drop again and again.
    DropsTest() {
        // Level 1 makes these items already owned; at level 0 an item counts as not yet found,
        // which changes the early drops.
        for (int stars = 0; stars <= DropRates::MaxStars; ++stars)
            AddItem("r" + std::to_string(stars), stars).CurrentLevel = 1;
    }

    Leveler& AddItem(const std::string& id, int stars, Tag kind = Tag::ObjectType_Item, int maxLevels = 100) {
        Leveler& item = Make<Leveler>(id);
        item.Id = id;
        item.MaxLevels = maxLevels;
        item.Attributes = {Attribute(kind), Attribute(*ParseEnum<Tag>("RarityType_Stars_" + std::to_string(stars)))};
        // The list holds references, so a later change of CurrentLevel on the returned item also
        // reaches the next Kill.
        Items.push_back(item);
        return item;
    }
    // A unique item has a single level, so setting its CurrentLevel to 1 is enough to stop it from
    // dropping again.
    Leveler& AddUnique(const std::string& id, int stars) { return AddItem(id, stars, Tag::ObjectType_Special, 1); }

    static ItemDrops::Site Site(AreaType type, int level, int stars = 0, int headStart = 0) {
        return {type, level, level + headStart, stars, 0, {}};
    }

    /// By item id; "" for no item.
    Shares Kill(const ItemDrops::Site& site, bool regular = true, bool special = true, int kills = 200) {
        const ItemDrops drops(site, Items);
        std::map<std::string, int> counts;
        for (int i = 0; i < kills; ++i) {
            const ItemDrops::Drop drop = drops.GetDroppedItem(regular, special);
            // Holds for empty drops too, which must not be flagged as special.
            EXPECT_EQ(drop.IsSpecial, drop.Item && HasValue(drop.Item->Attributes, Tag::ObjectType_Special));
            ++counts[drop.Item ? drop.Item->Id : ""];
        }
        Shares shares;
        // When all kills agree, the share is exactly 1, which lets tests compare whole maps with
        // EXPECT_EQ.
        for (const auto& count : counts)
            shares[count.first] = static_cast<double>(count.second) / kills;
        return shares;
    }

    /// Each chance is tried only when those before it have failed. Allows four standard deviations.
    static void ExpectCascade(Shares seen, const std::vector<std::pair<std::string, double>>& chances) {
        Shares expected;
        double left = 1;
        for (const auto& chance : chances) {
            // Adds up, because an id may be listed twice: r5 at 0.03 and then at 0.06 gives 0.03 +
            // 0.97 * 0.06 = 0.0882.
            expected[chance.first] += left * chance.second;
            left *= 1 - chance.second;
        }
        for (const auto& [id, share] : expected)
            EXPECT_NEAR(seen[id], share, 4 * std::sqrt(share * (1 - share) / Kills)) << id;
        // The lookups above have put every expected id into seen, so a larger size means that
        // something unexpected dropped.
        EXPECT_EQ(seen.size(), expected.size());
    }

    LevelerList Items;
};

TEST_F(DropsTest, RegularItemsFallAtTheRatesOfTheirPlace) {
    // The expected chances grow by a tenth for each full hundred levels: 15 steps at 1500, 4 at 10
    // + 400. Stage 205 has two, so its r3 gets 0.05 * 1.21 = 0.0605.
    const double deep = std::pow(1.1, 15) * 8;
    const double dungeon = std::pow(1.1, 4) * 1.5;
    const struct {
        const char* Name;
        ItemDrops::Site Where;
        std::vector<std::pair<std::string, double>> Chances;
    } cases[] = {
        {"an early stage", Site(AreaType::Stage, 35), {{"r1", 0.15}, {"r0", 1}}},
        {"three stars from 200",
         Site(AreaType::Stage, 205),
         {{"r3", 0.0605}, {"r2", 0.121}, {"r1", 0.1815}, {"r0", 1}}},
        {"the gift of stage 150", Site(AreaType::Stage, 150), {{"r2", 1}}},
        {"stage 500 opens four stars", Site(AreaType::Stage, 500), {{"r4", 0.3221}, {"r3", 0.6442}, {"r2", 1}}},
        {"stage 1500 opens five", Site(AreaType::Stage, 1500), {{"r5", 0.01 * deep}, {"r4", 0.025 * deep}, {"r3", 1}}},
        {"stage 2000 does not", Site(AreaType::Stage, 2000), {{"r4", 1}}},
        {"a dungeon goes by its base level",
         Site(AreaType::Dungeon, 10, 1, 400),
         {{"r4", 0.1 * dungeon}, {"r3", 0.15 * dungeon}, {"r2", 0.2 * dungeon}, {"r1", 1}}},
        {"a raid gives five stars for six",
         Site(AreaType::Raid, 5, 3, 750),
         {{"r5", 0.03}, {"r5", 0.06}, {"r4", 0.125}, {"r3", 0.25}, {"r2", 0.5}, {"r1", 1}}},
    };
    // The lore draw is a stage's own, and has a test of its own.
    for (int stars = 0; stars <= DropRates::MaxStars; ++stars)
        AddItem("r" + std::to_string(stars), stars, Tag::ObjectType_Lore);

    // The lore items share the ids of the regular ones, so a lore drop is counted with the regular
    // item of the same stars and adds no key of its own.
    for (const auto& each : cases) {
        SCOPED_TRACE(each.Name);
        ExpectCascade(Kill(each.Where, true, true, Kills), each.Chances);
    }
}

TEST_F(DropsTest, UniqueItemsFallAtTheirOwnRatesInRaidsAndAtTheRegularOnesInTheChallenge) {
    ItemDrops::Site raid = Site(AreaType::Raid, 5, 2);
    raid.SpecialItems = {{AddUnique("u6", 6), 1, 0, 0}, {AddUnique("u5", 5), 1, 0, 0}, {AddUnique("u2", 2), 1, 0, 0}};
    // u5 gets its 0.01 only from the 0.96 that u6 leaves, u2 its 0.1 from the rest after that, and
    // about 0.855 of the kills give nothing.
    ExpectCascade(Kill(raid, false, true, Kills), {{"u6", 0.04}, {"u5", 0.01}, {"u2", 0.1}, {"", 1}});
    EXPECT_EQ(Kill(raid, false, false), (Shares{{"", 1}}));

    ItemDrops::Site challenge = Site(AreaType::Challenge, 4);
    challenge.SpecialItems = raid.SpecialItems;
    ExpectCascade(Kill(challenge, false, true, Kills), {{"u6", 0.06}, {"u5", 0.125}, {"u2", 1}});
}

TEST_F(DropsTest, LoreIsRareAndOnlyOnStages) {
    AddItem("lore", 2, Tag::ObjectType_Lore);
    // The margin is about four standard deviations at this number of kills.
    EXPECT_NEAR(Kill(Site(AreaType::Stage, 150), true, true, Kills)["lore"], 0.02, 0.004);
    EXPECT_EQ(Kill(Site(AreaType::Raid, 5, 6), true, true, 2000).count("lore"), 0u);
}

TEST_F(DropsTest, ANewPlayerIsGivenTheFirstItemsAndThenFewer) {
    // This is r1, as the constructor adds the items by rising stars from 0.
    Items[1]->CurrentLevel = 0;
    EXPECT_GT(Kill(Site(AreaType::Stage, 20))["r1"], 0.9);
    EXPECT_LT(Kill(Site(AreaType::Stage, 15))["r1"], 0.3);

    Leveler& starter = AddItem("gel4-2", 4);
    // Drops although regular items are switched off: the starter comes with the special draw but
    // carries the plain item tag, so Kill expects IsSpecial to be false for it.
    EXPECT_EQ(Kill(Site(AreaType::Stage, 50), false, true), (Shares{{"gel4-2", 1}}));
    starter.CurrentLevel = 1;
    EXPECT_EQ(Kill(Site(AreaType::Stage, 50), false, true), (Shares{{"", 1}}));

    for (int i = 0; i < 5; ++i)
        AddItem("r1", 1).CurrentLevel = 1;
    // The copies share one id and are counted together. With five owned items of one star the
    // chance is 0.05, a third of the 0.15 at stage 35.
    EXPECT_NEAR(Kill(Site(AreaType::Stage, 95), true, true, 5000)["r1"], 0.05, 0.015);
}

TEST_F(DropsTest, UniqueItemsAreDueAtTheirLevelOrOnceTheirRangeHasPassed) {
    Leveler& exact = AddUnique("exact", 3);
    Leveler& missed = AddUnique("missed", 3);
    ItemDrops::Site site = Site(AreaType::Dungeon, 30);
    // The numbers are first level, last level and rank. The entry without an item also fits level
    // 30 and must be skipped.
    site.SpecialItems = {{exact, 30, 30, 0}, {missed, 10, 20, 0}, {nullptr, 30, 30, 0}};
    EXPECT_EQ(Kill(site), (Shares{{"exact", 1}}));

    exact.CurrentLevel = 1;
    EXPECT_EQ(Kill(site, false), (Shares{{"", 1}})) << "a level with an item of its own makes up for no other";
    site.Level = 40;
    // No range holds level 40, so the item whose range ended at 20 gets its turn.
    EXPECT_EQ(Kill(site), (Shares{{"missed", 1}}));
    missed.CurrentLevel = 1;
    EXPECT_EQ(Kill(site, false), (Shares{{"", 1}}));
}

TEST_F(DropsTest, ARanksItemComesBeforeTheLevelsAndNothingDropsBeyondItsHighestLevel) {
    Leveler& ranked = AddUnique("ranked", 0);
    ItemDrops::Site site = Site(AreaType::Raid, 5, 1);
    site.SpecialItems = {{ranked, 0, 0, 3}, {AddUnique("plain", 0), 1, 0, 0}};
    site.Rank = 2;
    EXPECT_EQ(Kill(site), (Shares{{"plain", 1}}));
    site.Rank = 3;
    EXPECT_EQ(Kill(site), (Shares{{"ranked", 1}}));
    ranked.CurrentLevel = 1;
    EXPECT_EQ(Kill(site), (Shares{{"plain", 1}}));

    // Reaches the unique items as well, since AddUnique puts them in the same list.
    for (const Ref<Leveler>& item : Items)
        item->CurrentLevel = item->MaxLevels;
    EXPECT_EQ(Kill(site), (Shares{{"", 1}}));
}

TEST_F(DropsTest, EveryPickupIsRoundedUp) {
    const auto totals = [](auto roll) {
        std::set<double> seen;
        // Enough rolls for each possible total to turn up, as the sets must match in full.
        for (int i = 0; i < 500; ++i) {
            const LootSplit split = roll();
            seen.insert(split.Pickups * split.Each);
        }
        return seen;
    };
    using Totals = std::set<double>;
    using namespace LootRules;
    // 3 piles of 12 and 4 piles of 9 both make 36, so the random number of piles does not show in
    // the total.
    EXPECT_EQ(totals([] { return RollCoins(100, 3, 1, false, 1); }), Totals{36}) << "3 or 4 piles";
    EXPECT_EQ(totals([] { return RollCoins(40, 2, 30, true, 2); }), Totals{60}) << "the flat amount takes no bonus";
    EXPECT_EQ(totals([] { return RollCoins(40, 2, 30, true, 3); }), Totals{600});
    EXPECT_EQ(totals([] { return RollGems(AreaType::Stage, 0); }), (Totals{16, 18, 20, 22, 24, 26, 28, 30}));
    EXPECT_EQ(totals([] { return RollGems(AreaType::Dungeon, 2); }), (Totals{8, 10, 12, 14, 16}));
    EXPECT_EQ(totals([] { return RollGems(AreaType::Stage, 3); }), (Totals{6, 8, 10}));
    EXPECT_EQ(totals([] { return RollGems(AreaType::Raid, 0); }), (Totals{4, 6}));

    // Both -3 and 0.5 pay nothing, while 1e30 must come through the split within the few rounding
    // units that EXPECT_DOUBLE_EQ allows.
    for (const auto& [amount, paid] : std::map<double, double>{{-3, 0}, {0.5, 0}, {7.5, 14}, {26, 50}, {1e30, 1e30}})
        EXPECT_DOUBLE_EQ(SplitPayment(amount).Pickups * SplitPayment(amount).Each, paid) << amount;
}

TEST(BattleOutcomeTest, ThePauseFitsWhatThereIsToSee) {
    constexpr std::nullopt_t no = std::nullopt;
    // An expected nullopt means that the step does not take place, as with the portal while a raid
    // still has levels left.
    const struct {
        const char* Name;
        BattleOutcome Outcome;
        EndPacing Expected;
    } cases[] = {
        {"stage lost", {false, AreaType::Stage, 10, 0, true, true}, {no, no, 0.75f}},
        {"dungeon lost", {false, AreaType::Dungeon, 10, 0, true, false}, {no, 0.5f, 1.75f}},
        {"plain win", {true, AreaType::Stage, 3, 0, false, false}, {no, no, 0.75f}},
        {"first boss", {true, AreaType::Stage, 5, 0, true, true}, {no, no, 3}},
        {"later boss", {true, AreaType::Stage, 15, 0, true, true}, {no, no, 4.5f}},
        {"area's end", {true, AreaType::Stage, 20, 0, true, false}, {0.25f, no, 0.5f}},
        {"raid goes on", {true, AreaType::Raid, 5, 10, true, true}, {1, no, 3.5f}},
        {"raid's top", {true, AreaType::Raid, 10, 10, true, true}, {1, 2.25f, 3.5f}},
        {"challenge with chest", {true, AreaType::Challenge, 2, 7, false, true}, {1, 2.25f, 3.5f}},
        {"a place without areas", {true, AreaType::PvP, 10, 0, false, false}, {no, no, 0.75f}},
    };
    for (const auto& each : cases) {
        const EndPacing pacing = each.Outcome.Pacing();
        // The expected times are multiples of a quarter second, exact in float, so they are
        // compared without a tolerance.
        EXPECT_EQ(pacing.WalkOffAfter, each.Expected.WalkOffAfter) << each.Name;
        EXPECT_EQ(pacing.PortalAfter, each.Expected.PortalAfter) << each.Name;
        EXPECT_EQ(pacing.TimeDelayNextBattle, each.Expected.TimeDelayNextBattle) << each.Name;
    }
}

} // namespace
} // namespace Ravelnor::CurrentGame
