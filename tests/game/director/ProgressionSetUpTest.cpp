/*
 * Checks values that are derived from stars and other levels: the caps of a hero, the quests its
 * star tiers wait for, and the multiples of bonuses on unique items. The cap tests write levels
 * directly and then call LevelUp, which works the caps out again. The item tests build a leveler
 * with stars and bonuses by hand and pass it to AutoSetStatsForUniqueItems, which writes its
 * results back into those bonuses.
 */
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "framework/gamesystems/quests/Quest.h"
#include "framework/gamesystems/stats/StatType.h"
#include "game/director/DirectorTest.h"

namespace Ravelnor::CurrentGame {
namespace {

// One expected row: the star count to set, then the caps of the hero's level, its rank and its
// rage ability.
struct Caps {
    int Stars, Level, Rank, Rage;
};

TEST_F(DirectorTest, AHerosCapsFollowItsStarsAndADamagedCountTakesTheNearestRow) {
    Play(1);
    Leveler& hero = Hero("HU3");
    Leveler& stars = *hero.PrestigeLevelers.at(0);
    // Nine stars must give the row for six, and minus two the row for none.
    for (const Caps& caps : {Caps{0, 800, 200, 1}, Caps{3, 2000, 950, 8}, Caps{6, 3200, 2500, 15},
                             Caps{9, 3200, 2500, 15}, Caps{-2, 800, 200, 1}}) {
        // The field is assigned directly, so counts such as -2 and 9 are stored as they stand.
        stars.CurrentLevel = caps.Stars;
        hero.LevelUp(true); // a level gained sets the caps again
        EXPECT_EQ(hero.MaxLevels, caps.Level) << caps.Stars << " stars";
        EXPECT_EQ(hero.PrestigeLevelers.at(1)->MaxLevels, caps.Rank) << caps.Stars << " stars";
        EXPECT_EQ(Require(GetRageAbility(hero)).Leveler->MaxLevels, caps.Rage) << caps.Stars << " stars";
    }
}

// A save may hold any level for a ward, and its checksum may be right: the caps stop at the largest number they hold.
TEST_F(DirectorTest, WardsAtTheHighestLevelASaveCanHoldRaiseTheCapsToTheTopAndNoFurther) {
    Play(1);
    for (const char* id : {"gew5", "gew8"}) {
        Leveler& ward = Require(FindById(Director().Gear, id));
        ward.IsActive = true;
        // The caps have to stop at exactly this number. Signed arithmetic beyond it is undefined,
        // and a cap that wrapped round could turn negative.
        ward.CurrentLevel = std::numeric_limits<int>::max();
    }
    Leveler& hero = Hero("HU3");
    hero.LevelUp(true); // a level gained sets the caps again
    EXPECT_EQ(hero.MaxLevels, std::numeric_limits<int>::max());
    EXPECT_EQ(hero.PrestigeLevelers.at(1)->MaxLevels, std::numeric_limits<int>::max());
    // Plays on with the caps at the limit, so that code working with them runs too.
    Play(1);
}

TEST_F(DirectorTest, EveryStarTierOfAHeroWaitsForItsOwnQuests) {
    Play(1);
    Leveler& hero = Hero("HU3");
    UnlockableList tiers;
    // The star tiers are the passive unlockables of the rank leveler. Their order in the list
    // matters, because the checks below take the first and the last.
    for (const Ref<Unlockable>& unlockable : hero.PrestigeLevelers.at(1)->GetUnlockables())
        if (unlockable->UnlockableType == UnlockType::Passive)
            tiers.push_back(unlockable);
    // front() and back() need a list that is not empty, so a wrong count ends the test here.
    ASSERT_EQ(tiers.size(), 6u);
    std::vector<std::string> first;
    for (const Ref<Quest>& quest : tiers.front()->RequiredExternalQuests)
        first.push_back(quest->Id);
    EXPECT_EQ(first, (std::vector<std::string>{"T63", "T71"}));
    EXPECT_EQ(tiers.back()->RequiredExternalQuests.size(), 3u);
}

class UniqueItemTest : public DirectorTest {
protected:
    /// An item with a star leveler, and bonuses named by the ids that choose their factors.
    Leveler& Item(int stars) {
        SceneObject& object = Stage().Create("Unique");
        Leveler& item = object.Add<Leveler>();
        Leveler& starLeveler = object.AddChild("Stars").Add<Leveler>();
        starLeveler.CurrentLevel = stars;
        // The stars must be the first prestige leveler, since index 0 is where they are looked up.
        item.PrestigeLevelers.push_back(starLeveler);
        return item;
    }

    // The id names the child object and also chooses the factor. An empty stat leaves the stat
    // type unset.
    Unlockable& Bonus(Leveler& item, std::string id, float multiple, std::string_view stat, AttributeList tags = {},
                      bool costsOnly = false) {
        Unlockable& bonus = item.Owner().AddChild(id).Add<Unlockable>();
        // Moved only now, after the child object has taken its name from the id.
        bonus.Id = std::move(id);
        bonus.StatModifier.Multiple = multiple;
        bonus.StatModifier.ModifyCostsOnly = costsOnly;
        bonus.StatModifier.Attributes = std::move(tags);
        if (!stat.empty())
            bonus.StatModifier.StatType = Find<StatType>("Game Objects/Stat Types/" + std::string(stat));
        return bonus;
    }
};

TEST_F(UniqueItemTest, BonusesAreRatedForTheStarsByTheFamilyOfTheirIds) {
    Play(1);
    struct Case {
        int Stars;
        const char* Id;
        float Multiple;
        const char* Stat;
        AttributeList Tags;
        bool CostsOnly;
        float Expected;
    };
    const Attribute physical(AttributeValue::DamageType_Physical);
    // The factor depends on the family of the id, the stars, the stat and the tags. At three stars
    // ueba1 turns 1.2 into 12, a factor of 10. At one star uebf1 turns 0.5 into 2.75, but only
    // into 2 with the physical tag. A bonus on costs shrinks instead: 2 * 0.33 = 0.66. Without
    // stars ueba1 keeps its 5, while uebr1 falls to 1.
    const Case cases[] = {
        {3, "ueba1", 1.2f, "Damage", {}, false, 12},
        {1, "uebf1", 0.5f, "HP", {physical}, false, 2},
        {1, "uebf1", 0.5f, "HP", {}, false, 2.75f},
        {6, "uebf1", 1, "Damage", {}, true, 0.33f},
        {6, "ueba1", 2, "Damage", {}, true, 0.66f},
        {2, "uebr1", 5, "", {}, false, 67.5f},
        {4, "uattbase1", 2, "CriticalChance", {}, false, 2},
        {4, "uattbase1", 2, "Damage", {}, false, 22},
        {0, "uebr1", 5, "", {}, false, 1},
        {0, "ueba1", 5, "Damage", {}, false, 5},
        {3, "other", 5, "Damage", {}, false, 5},
    };
    for (const Case& each : cases) {
        // Every case needs a new item, because rating overwrites the multiple in place.
        Leveler& item = Item(each.Stars);
        Unlockable& bonus = Bonus(item, each.Id, each.Multiple, each.Stat, each.Tags, each.CostsOnly);
        GameManager::AutoSetStatsForUniqueItems(item, false);
        EXPECT_FLOAT_EQ(bonus.StatModifier.Multiple, each.Expected) << each.Id << " at " << each.Stars << " stars";
        EXPECT_EQ(item.MaxLevels, 1000);
        EXPECT_TRUE(HasAttribute(item.Attributes, AttributeName::ObjectType, AttributeValue::ObjectType_Special));
    }
}

TEST_F(UniqueItemTest, RatingAgainFromTheStoredValueGivesTheSameAsRatingOnce) {
    Play(1);
    Leveler& item = Item(2);
    Unlockable& bonus = Bonus(item, "ueba1", 1.5f, "Damage");
    // Going from 2 stars to 5 and back must not pile up factors. The last rating has to give 1.5 *
    // 7 = 10.5, whatever the one before it wrote.
    for (int stars : {2, 5, 2}) {
        item.PrestigeLevelers[0]->CurrentLevel = stars;
        GameManager::AutoSetStatsForUniqueItems(item, true);
    }
    EXPECT_FLOAT_EQ(bonus.StatModifier.Multiple, 7 * 1.5f);
    // Three ratings must leave a single special tag; adding it without looking for it first would
    // leave three.
    const auto tags = std::count_if(item.Attributes.begin(), item.Attributes.end(), [](const Attribute& tag) {
        return tag.Value == AttributeValue::ObjectType_Special;
    });
    EXPECT_EQ(tags, 1);
}

} // namespace
} // namespace Ravelnor::CurrentGame
