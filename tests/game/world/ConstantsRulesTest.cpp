// The constants manager's small rules: where a hero joins the party, and the names under which statistics are reported.

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/TestAbility.h"
#include "game/battle/party/BattleSlot.h"
#include "game/battle/party/Party.h"
#include "game/world/ConstantsManager.h"
#include "support/ProgressionTest.h"

#include <algorithm>

namespace Ravelnor::CurrentGame {
namespace {

using Slots = std::vector<int>;

// Builds a party, heroes and statistics in code, without a scene file. Its helpers return
// references to objects that belong to the stage, so tests may keep and change them.
class ConstantsRulesTest : public ProgressionTest {
protected:
    // Members are initialised before the constructor's body runs, so Heroes already exists here
    // although it is declared at the end of the class. The party gets an empty list of its own for
    // global stats.
    ConstantsRulesTest() { Heroes.GlobalLevelersForStats = std::make_shared<LevelerList>(); }

    // Class tags are added before Initialize, so the hero is complete when it is set up. The id is
    // built from the instance id, which keeps several heroes in one party apart.
    Leveler& Hero(std::vector<Tag> classes = {}) {
        Leveler& hero = NewEnemy();
        hero.Id = "hero" + std::to_string(hero.InstanceId());
        for (const Tag each : classes)
            hero.Attributes.emplace_back(AttributeName::Class, each);
        hero.Initialize();
        return hero;
    }

    /// Where a hero of these classes goes, in a party that holds these home slots.
    int SlotFor(std::vector<Tag> classes, const Slots& taken) {
        // Empties the party left by the call before, so one test can ask about many line-ups in a
        // row and each answer depends on its own arguments alone.
        Heroes.RemoveAll(false, false, false);
        for (const int slot : taken)
            Heroes.Add(Hero(), slot, true, false);
        // The newcomer is handed to the rule without being added to the party first, so it does
        // not count among the taken slots.
        return ConstantsManager::GetBattleSlotForHeroAddingToActiveParty(Hero(std::move(classes)), Heroes);
    }

    // Makes a statistic as a StatType on one object and a Stat on its child. The type has to exist
    // first, because the Stat is pointed at it while it is being added.
    Stat& Statistic(StatCode code, std::vector<Tag> tags = {}) {
        SceneObject& object = Stage().Create("Statistic");
        StatType& type = object.Add<StatType>([code](StatType& each) {
            each.StatCode = code;
            each.StatName = EnumName(code);
        });
        Stat& stat = object.AddChild("Stat").Add<Stat>([&](Stat& each) { each.StatType = type; });
        AttributeList attributes;
        for (const Tag tag : tags)
            attributes.emplace_back(AttributeName::ObjectType, tag);
        // The list is assigned whole, so the Stat ends up with exactly the tags asked for, and
        // with none when the caller passes none.
        stat.Attributes = attributes;
        return stat;
    }

    // GoogleTest builds a new fixture for each test, so every test starts with its own empty
    // party.
    Party& Heroes = Make<Party>();
};

TEST_F(ConstantsRulesTest, AJoiningHeroTakesItsClasssPlaceOrTheFirstFreeOne) {
    using B = BattleSlot;
    EXPECT_EQ(SlotFor({Tag::ClassType_Knight}, {}), B::HeroFrontCenter);
    EXPECT_EQ(SlotFor({Tag::ClassType_Knight}, {B::HeroFrontCenter}), B::HeroFrontCenterAdjacent);
    // With both of the knight's places held, the class no longer matters: the answer is the slot
    // that a hero without a class gets in an empty party, as the next check shows.
    EXPECT_EQ(SlotFor({Tag::ClassType_Knight}, {B::HeroFrontCenter, B::HeroFrontCenterAdjacent}), B::HeroBackBottom);
    EXPECT_EQ(SlotFor({}, {}), B::HeroBackBottom);
    // Heroes in the top and bottom front slots do not disturb the priest, whose place is in the
    // back.
    EXPECT_EQ(SlotFor({Tag::ClassType_Priest}, {B::HeroFrontTop, B::HeroFrontBottom}), B::HeroBackCenter);
    EXPECT_EQ(SlotFor({Tag::ClassType_Hunter}, {B::HeroBackTop}), B::HeroBackBottom);
    EXPECT_EQ(SlotFor({Tag::ClassType_Thief}, {}), B::HeroFrontCenterAdjacent);
    // With these five slots held the answer is HeroFrontCenter, which is itself among them. A
    // returned slot is therefore no promise that the slot is free.
    EXPECT_EQ(SlotFor({}, {B::HeroFrontCenterAdjacent, B::HeroFrontCenter, B::HeroBackTop, B::HeroBackCenter,
                           B::HeroBackBottom}),
              B::HeroFrontCenter);
    // Of several classes the first in the order of their names counts: Bard before Warrior
    EXPECT_EQ(SlotFor({Tag::ClassType_Warrior, Tag::ClassType_Bard}, {}), B::HeroBackCenter);
}

TEST_F(ConstantsRulesTest, StatisticsAreReportedUnderTheNamesOfTheirCodeAndTag) {
    // Event and Backend are the two names expected for one statistic. An empty string means that
    // it has no name there.
    struct Case {
        StatCode Code;
        std::vector<Tag> Tags;
        std::string Event, Backend;
    };
    // Total gets its meaning from the tag alone: Special, Misc and Stage lead to three different
    // names, and Enemy to none. HighestLevelReached works the other way round and loses its name
    // once it is tagged Boss. Each row spells out Case so that the braces form one list the loop
    // can walk.
    for (const Case& each : {
             Case{StatCode::HighestLevelReached, {}, "highest_stage", "Highest Stage Reached"},
             Case{StatCode::HighestLevelReached, {Tag::ObjectType_Boss}, "", ""},
             Case{StatCode::Total, {Tag::ObjectType_Special}, "resets", "Total Resets"},
             Case{StatCode::Total, {Tag::ObjectType_Misc}, "true_deaths", "True Deaths"},
             Case{StatCode::Total, {Tag::ObjectType_Stage}, "total_stages", "Total Stages"},
             Case{StatCode::Total, {Tag::ObjectType_Enemy}, "", ""},
             Case{StatCode::Highest, {Tag::ObjectType_Hero}, "highest_hero_level", "Highest Hero Level"},
             Case{StatCode::Gems, {Tag::ObjectType_Stage}, "current_gems", "Current Gems"},
             Case{StatCode::Kills, {}, "", ""},
         }) {
        const Stat& stat = Statistic(each.Code, each.Tags);
        EXPECT_EQ(ConstantsManager::GetQuorelAnalyticsEventNameForStat(stat), each.Event) << EnumName(each.Code);
        EXPECT_EQ(ConstantsManager::GetNimbrelStatNameForStat(stat), each.Backend) << EnumName(each.Code);
    }
}

TEST_F(ConstantsRulesTest, EquippingSwitchesTheEquipBonusesAndTheTagInStepWithTheFirst) {
    Leveler& item = NewEnemy();
    // The bonuses are added before Initialize, so the item is set up with them in place. Two ids
    // begin with "ueb" and one with "uxb"; the last is there to show that equipping leaves other
    // unlockables alone.
    for (const char* id : {"ueb1", "ueb2", "uxb3"})
        item.Owner().Find("Unlockables")->AddChild(id).Add<Unlockable>([&](Unlockable& each) { each.Id = id; });
    item.Initialize();
    // A lambda and not a stored value, because the tag has to be looked up afresh after each call.
    const auto equipped = [&] {
        return HasAttribute(item.Attributes, AttributeName::ObjectType, Tag::ObjectType_Equipped);
    };
    // A copy, taken before the first call, so the check after taking the item off compares the
    // whole list and not just the one tag.
    const AttributeList before = item.Attributes;

    // The same call puts the item on and takes it off. Which of the two happens depends on the
    // state it finds.
    ConstantsManager::EquipItem(item, false);
    EXPECT_TRUE(ConstantsManager::IsItemEquipped(item));
    EXPECT_TRUE(equipped());
    EXPECT_FALSE(Owned(item, "uxb3").Unlocked);
    ConstantsManager::EquipItem(item, false);
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(item));
    EXPECT_EQ(item.Attributes, before);

    // Bonuses that disagree, or a tag left over, are brought in step with the first bonus: one tag while it is worn
    Owned(item, "ueb2").Unlock(false);
    // The item now has ueb1 locked, ueb2 unlocked and the tag present. As the first bonus is
    // locked the item counts as not worn, so the call equips it.
    item.Attributes.push_back(Attribute(AttributeName::ObjectType, Tag::ObjectType_Equipped));
    ConstantsManager::EquipItem(item, false);
    EXPECT_TRUE(Owned(item, "ueb1").Unlocked);
    EXPECT_TRUE(Owned(item, "ueb2").Unlocked);
    // Counted and not merely looked up: a second copy of the tag would pass a simple test for
    // presence, and then stay behind when one copy is removed.
    EXPECT_EQ(std::count(item.Attributes.begin(), item.Attributes.end(),
                         Attribute(AttributeName::ObjectType, Tag::ObjectType_Equipped)),
              1);
    // The opposite mix: ueb1 is unlocked and ueb2 locked. The first bonus says worn, so the call
    // takes the item off and locks both.
    Owned(item, "ueb2").Lock(false);
    ConstantsManager::EquipItem(item, false);
    EXPECT_FALSE(Owned(item, "ueb1").Unlocked);
    EXPECT_FALSE(Owned(item, "ueb2").Unlocked);
    EXPECT_FALSE(equipped());

    // An item without equip bonuses has nothing to switch, so the call neither marks it as worn
    // nor leaves a tag on it.
    Leveler& plain = NewEnemy();
    plain.Initialize();
    ConstantsManager::EquipItem(plain, false);
    EXPECT_FALSE(ConstantsManager::IsItemEquipped(plain));
    EXPECT_TRUE(plain.Attributes.empty());
}

} // namespace
} // namespace Ravelnor::CurrentGame

namespace Ravelnor::CurrentGame {
namespace {

/// Heroes whose rank n costs n shards.
class ShardsTest : public ConstantsRulesTest {
protected:
    // Shards gets its type here, and Ranked gives the very same StatType to each hero's price.
    // Purse and price thus speak of one currency.
    ShardsTest() {
        Shards.StatType = Stage().Create("Shards Type").Add<StatType>([](StatType& each) {
            each.StatCode = StatCode::ExtraCurrency1;
            each.StatName = "Shards";
        });
    }

    // Makes a hero at a given rank and adds it to the party. The rank is set and not bought, so it
    // takes nothing from Shards.
    Leveler& Ranked(int rank) {
        Leveler& hero = NewEnemy();
        hero.Id = "hero" + std::to_string(hero.InstanceId());
        Require(Require(hero.Owner().Find("Rank/Price")).Get<Stat>()).StatType = Shards.StatType;
        Leveler& ranks = Require(Require(hero.Owner().Find("Rank")).Get<Leveler>());
        // Leaves ample room above the ranks the tests reach, so it is the shards that stop
        // AutoRank and not the cap.
        ranks.MaxLevels = 1000;
        // The order counts: stars first, rank second. Ranks() below reads the rank from index 1.
        hero.PrestigeLevelers = {Make<Leveler>("Stars"), ranks};
        hero.Initialize();
        ranks.SetLevel(rank, true, false);
        // Count is read before the hero is in, so three heroes land 0, 100 and 200 above
        // HeroFrontCenter and never share a slot.
        Heroes.Add(hero, BattleSlot::HeroFrontCenter + 100 * Heroes.Count(), true, false);
        return hero;
    }

    // Lists the ranks in the party's own order, so expected lists follow the order in which the
    // heroes were made.
    std::vector<int> Ranks() {
        std::vector<int> ranks;
        for (const Ref<Leveler>& hero : Heroes.Levelers())
            ranks.push_back(hero->PrestigeLevelers.at(1)->CurrentLevel);
        return ranks;
    }

    Stat& Shards = Make<Stat>("Shards");
};

TEST_F(ShardsTest, AutoRankLiftsTheLaggardsToTheAverageAndThenRanksAllAlike) {
    for (const int rank : {10, 10, 40})
        Ranked(rank);
    // 2 x (11 + ... + 40) to catch up, then 3 x 41 and 3 x 42, and 47 left over: too few for 3 x 43
    Shards.SetValue(1530 + 123 + 126 + 47, false, false);
    // Catching up costs 2 x 765 = 1530 and the two shared rounds 123 and 126. The 47 left would
    // pay for one rank 43, but a round for all three costs 129, so nobody is lifted alone.
    EXPECT_TRUE(ConstantsManager::AutoRank(Heroes, {Shards}, 1, false));
    EXPECT_EQ(Ranks(), (std::vector<int>{42, 42, 42}));
    EXPECT_EQ(Shards.Value(), 47);

    // Rank 42 is worth 1 + 2 + ... + 42 = 903. The sum counts from the first rank, including those
    // the heroes were given at the start.
    EXPECT_EQ(ConstantsManager::GetTotalShardsSpentOnRank(Heroes.Levelers()), 3 * 903);
    ConstantsManager::ReclaimAllShards(Heroes, {Shards}, false);
    // The refund is 2709, so the purse ends at 2756, more than the 1826 it began with, because the
    // ranks given at the start are paid out as well.
    EXPECT_EQ(Shards.Value(), 47 + 3 * 903);
    EXPECT_EQ(Ranks(), (std::vector<int>{0, 0, 0}));
    // Back at rank zero the rank leveler is switched off too, not just set to 0.
    EXPECT_FALSE(Heroes.Levelers().front()->PrestigeLevelers.at(1)->IsActive);
}

TEST_F(ShardsTest, AutoRankStopsAtTheFirstPurchaseThatCannotBePaid) {
    for (const int rank : {10, 10, 40})
        Ranked(rank);
    // The first rank 11 leaves 14, which would pay for rank 12 of the same hero, yet the other
    // laggard's 11 comes first. That leaves 3, too few for any further rank.
    Shards.SetValue(25, false, false);
    EXPECT_TRUE(ConstantsManager::AutoRank(Heroes, {Shards}, 1, false));
    EXPECT_EQ(Ranks(), (std::vector<int>{11, 11, 40}));
    EXPECT_EQ(Shards.Value(), 3);
    // The result tells whether anything was bought: true above for a partial catch-up, false now
    // that 3 shards buy nothing.
    EXPECT_FALSE(ConstantsManager::AutoRank(Heroes, {Shards}, 1, false));
}

} // namespace
} // namespace Ravelnor::CurrentGame
