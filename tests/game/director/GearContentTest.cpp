/*
 * Checks the gear, enemy gear and chests that the director holds, and the gear templates behind
 * enemy looks, against what the rules for drops, chests and bonuses rely on. StarsOf turns an
 * item's tags into star counts, and both FaultsOf and the test of star coverage build on it.
 * FaultsOf gathers the faults of one item as text, so that a single run can report every faulty
 * item by its id. Most tests read content without changing it. The sword test levels an item up,
 * and the plain look test rewrites the shared class templates and then resets them.
 */
#include "engine/core/Format.h"
#include "engine/graphics/SpriteRenderer.h"
#include "game/battle/loot/ItemDrops.h"
#include "game/director/DirectorTest.h"
#include "game/world/ConstantsManager.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateGear.h"
#include "game/world/templates/TemplateRaceClass.h"

#include <map>
#include <set>

namespace Ravelnor::CurrentGame {
namespace {

// The index is the star count: StarsOf returns positions in this array, and the star coverage test
// uses them as indexes into arrays of seven. A new tag must go at the place of its count, and
// those arrays must grow with it.
constexpr AttributeValue StarTags[] = {AttributeValue::RarityType_Stars_0, AttributeValue::RarityType_Stars_1,
                                       AttributeValue::RarityType_Stars_2, AttributeValue::RarityType_Stars_3,
                                       AttributeValue::RarityType_Stars_4, AttributeValue::RarityType_Stars_5,
                                       AttributeValue::RarityType_Stars_6};

// An id is known if it begins with one of these. "uatt" has no entry in BonusFamilies, so an id
// such as "uatt3" passes as known and its kind is not checked.
constexpr std::string_view BonusPrefixes[] = {"uattbase", "uatt", "ueba", "uebf", "uebr"};
// The unlockable with this id is skipped when the bonuses are checked, so it needs neither a known
// prefix nor a stat.
constexpr std::string_view DisplayId = "1";
/// The kind of bonus that each family of ids stands for: the first tag's name, none for the base bonus.
constexpr std::pair<std::string_view, AttributeName> BonusFamilies[] = {{"uattbase", AttributeName::Null},
                                                                        {"ueba", AttributeName::BonusAgainst},
                                                                        {"uebf", AttributeName::BonusFor},
                                                                        {"uebr", AttributeName::BonusResistance}};
// Upper limit for MaxLevels of gear that is not unique.
constexpr int MostCopiesAChestGives = 10000;

// The separator goes in front of a part once something has been joined, so {"a", "b"} with ", "
// gives "a, b" and an empty list gives an empty string.
std::string Join(const std::vector<std::string>& parts, std::string_view between) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : std::string(between)) + part;
    return joined;
}

/// The star counts whose tags an item carries.
std::vector<int> StarsOf(const Leveler& item) {
    // Counts come out in ascending order. A list is returned instead of one number so that callers
    // can tell no tag from several: an item tagged with 2 and 5 stars gives {2, 5}.
    std::vector<int> stars;
    for (int count = 0; count < static_cast<int>(std::size(StarTags)); ++count)
        if (HasValue(item.Attributes, StarTags[count]))
            stars.push_back(count);
    return stars;
}

bool IsUnique(const Leveler& item) {
    return HasValue(item.Attributes, AttributeValue::ObjectType_Special);
}

/// What is wrong with one piece of gear, or nothing.
std::vector<std::string> FaultsOf(Leveler& item, bool isEnemyGear) {
    // Checks go on after a fault, so one call can return several. That is why each later step
    // guards its own access to lists and pointers that an earlier step may have found empty.
    std::vector<std::string> faults;
    if (!HasValue(item.Attributes, AttributeValue::ObjectType_Item))
        faults.push_back("no item tag");
    const std::vector<int> stars = StarsOf(item);
    // Exactly one star tag is valid; zero and two are both reported with their number.
    if (stars.size() != 1)
        faults.push_back(Engine::Format("{} star tags", stars.size()));
    // The first prestige leveler holds the stars as its level, which must agree with the tag: a
    // tag of 3 with a level of 2 is a fault. Enemy gear must have the leveler too, but its level
    // is not compared. The size check keeps stars[0] from being read on an empty list.
    if (item.PrestigeLevelers.empty())
        faults.push_back("no star leveler");
    else if (!isEnemyGear && stars.size() == 1 && item.PrestigeLevelers[0]->CurrentLevel != stars[0])
        faults.push_back(Engine::Format("{} stars on its leveler", item.PrestigeLevelers[0]->CurrentLevel));
    const Unlockable* display = item.GetUnlockableForDisplay();
    if (!display || !display->AssetsUI.Icon || display->Description.empty() || item.ReferenceName.empty())
        faults.push_back("no name, picture or description");
    for (const Ref<Unlockable>& bonus : item.GetUnlockables()) {
        if (bonus->Id == DisplayId)
            continue;
        const bool known = std::any_of(std::begin(BonusPrefixes), std::end(BonusPrefixes),
                                       [&](std::string_view prefix) { return bonus->Id.starts_with(prefix); });
        // There is no early exit here, so a bonus with an unknown id and no stat is reported
        // twice, once for each reason.
        if (!known)
            faults.push_back("bonus " + bonus->Id);
        if (!bonus->StatModifier.StatType)
            faults.push_back("bonus " + bonus->Id + " without a stat");
        // The director rates a bonus by the family of its id, so the family must be the kind of bonus it is.
        const AttributeList& tags = bonus->StatModifier.Attributes;
        // Only the first tag decides the kind. A bonus without tags counts as Null, which is what
        // "uattbase" asks for, while a "ueba" bonus whose first tag is BonusFor is a fault.
        const AttributeName kind = tags.empty() ? AttributeName::Null : tags.front().Name;
        for (auto [prefix, wanted] : BonusFamilies)
            if (bonus->Id.starts_with(prefix)) {
                if (kind != wanted)
                    faults.push_back("bonus " + bonus->Id + " is a " + std::string(EnumName(kind)) + " bonus");
                // No family prefix begins with another, so an id fits one family at most and the
                // search can end.
                break;
            }
    }
    return faults;
}

TEST_F(DirectorTest, EveryPieceOfGearIsTaggedStarredPicturedAndGivesKnownBonuses) {
    std::map<std::string, std::vector<std::string>> faults;
    // Shared by both lists, so a picture used by a hero's item and by an enemy's is caught as
    // well. Pictures are compared by address, and the fault lands on the later item.
    std::set<const Sprite*> pictures;
    for (auto [list, isEnemyGear] : {std::pair{&Director().Gear, false}, std::pair{&Director().GearEnemies, true}})
        for (const Ref<Leveler>& item : *list) {
            if (std::vector<std::string> found = FaultsOf(*item, isEnemyGear); !found.empty())
                faults[item->Id] = found;
            if (const Unlockable* display = item->GetUnlockableForDisplay(); display && display->AssetsUI.Icon)
                if (!pictures.insert(display->AssetsUI.Icon).second)
                    faults[item->Id].push_back("a picture that another item has");
        }
    // ADD_FAILURE does not end the test, so every faulty item is listed, in the order of the ids
    // because the map is sorted.
    for (const auto& [id, found] : faults)
        ADD_FAILURE() << id << ": " << Join(found, ", ");
    EXPECT_GE(Director().Gear.size(), 120u);
    EXPECT_FALSE(Director().GearEnemies.empty());
    // A warning raised about any item or chest fails here too. The space in front keeps an id from
    // matching inside a longer word.
    for (const std::string& warning : Warnings)
        for (const auto& list : {Director().Gear, Director().GearEnemies, Director().Chests})
            for (const Ref<Leveler>& each : list)
                EXPECT_EQ(warning.find(" " + each->Id), std::string::npos) << warning;
}

TEST_F(DirectorTest, EveryStarCountHasGearForTheRoadAndForUniqueDraws) {
    // Both arrays are indexed by star count, 0 to 6.
    std::array<int, 7> regular{};
    std::array<int, 7> uniqueDraws{};
    for (const Ref<Leveler>& item : Director().Gear) {
        const std::vector<int> stars = StarsOf(*item);
        // Without a star tag there is no stars[0] to count by. FaultsOf reports such an item.
        if (stars.empty())
            continue;
        const bool isLore = HasValue(item->Attributes, AttributeValue::ObjectType_Lore);
        if (!IsUnique(*item) && !isLore)
            ++regular[stars[0]];
        // A unique item counts here only when it is also tagged as generic or as a ward; other
        // unique items do not help to fill a star count.
        if (IsUnique(*item) && (HasValue(item->Attributes, AttributeValue::ItemType_Generic) ||
                                HasValue(item->Attributes, AttributeValue::ItemType_Ward)))
            ++uniqueDraws[stars[0]];
        // A chest draws any item that is not unique, from its own star count down, while it holds fewer copies.
        if (!IsUnique(*item)) {
            EXPECT_LE(item->MaxLevels, MostCopiesAChestGives) << item->Id;
        }
    }
    EXPECT_GE(regular[0], 1) << "a chest's draw that finds nothing above falls to no stars";
    for (int stars = 1; stars <= 3; ++stars)
        EXPECT_GE(regular[stars], 5) << stars << " stars: the road makes sure of five of them";
    for (int stars = 4; stars <= 6; ++stars)
        EXPECT_GE(regular[stars], 1) << stars << " stars: the deep road and the chests of its tier find none";
    for (int stars = 1; stars <= 6; ++stars)
        EXPECT_GE(uniqueDraws[stars], 1) << stars << " stars: a unique draw";
}

TEST_F(DirectorTest, TheRoadGivesItsTwoRelicsAtStages50And80AndAFirstStarOnTheWay) {
    // Asks for the drop of one stage, which is passed as both ends of the range, from the
    // director's whole gear list.
    const auto dropAt = [this](int stage) {
        const ItemDrops drops({AreaType::Stage, stage, stage, 0, 0, {}}, Director().Gear);
        return drops.GetDroppedItem(true, true).Item;
    };
    for (auto [stage, id] : {std::pair{50, "gel4-2"}, std::pair{80, "gel6-0"}}) {
        const Leveler* item = dropAt(stage);
        ASSERT_NE(item, nullptr) << stage;
        EXPECT_EQ(item->Id, id);
        EXPECT_TRUE(HasValue(item->Attributes, AttributeValue::ObjectType_Lore)) << id;
    }
    const Leveler* first = dropAt(37);
    ASSERT_NE(first, nullptr);
    // Comparing the whole list demands one star tag and no other, so an item tagged with 1 and 2
    // stars would fail.
    EXPECT_EQ(StarsOf(*first), std::vector<int>{1}) << first->Id;
}

TEST_F(DirectorTest, EveryCopyOfAnItemStrengthensEveryHero) {
    Play(1);
    Leveler& hero = Hero("HU3");
    // Looks the stat up again on each call, so each reading is taken after the level-ups made so
    // far.
    const auto damage = [&hero] { return FindStat(hero.StatsGlobalLive(), StatCode::Damage)->ValueComputedGlobal(); };
    Leveler& sword = Require(FindById(Director().Gear, "ge1-01"));
    const double without = damage();
    sword.LevelUp(true);
    const double withOne = damage();
    sword.LevelUp(true);
    // The first copy must add more than 5 percent, so 100 damage must become more than 105. The
    // second needs only some further gain.
    EXPECT_GT(withOne, without * 1.05);
    EXPECT_GT(damage(), withOne);
}

TEST_F(DirectorTest, EveryWeaponAndArmourThatAnEnemyMayHaveHasAPlainLookOfNoStars) {
    ConstantsManager& constants = *ConstantsManager::Instance();
    const auto hasPlainLook = [&constants](AttributeValue type) {
        return std::any_of(constants.TemplateGear.begin(), constants.TemplateGear.end(), [type](const auto& gear) {
            return gear->GearName == type && gear->GearSubType == AttributeValue::Null && gear->Stars == 0;
        });
    };
    // The null entry comes first and stands for a class without any race's override, so the
    // class's own lists are checked as well.
    std::vector<TemplateRaceClass*> overrides{nullptr};
    for (const Ref<TemplateRaceClass>& raceClass : constants.TemplateRaceClasses)
        overrides.push_back(raceClass.Get());
    for (const Ref<TemplateClass>& type : constants.TemplateClasses)
        for (TemplateRaceClass* raceClass : overrides) {
            // The override must be applied before the allowed lists are read, since it changes the
            // template itself. Each pass replaces the one before.
            type->OverrideValues(raceClass);
            for (const auto* allowed : {&type->AllowedWeapons(), &type->AllowedArmorTypes()})
                for (AttributeValue gear : *allowed) {
                    if (gear == AttributeValue::Empty)
                        continue;
                    EXPECT_TRUE(hasPlainLook(gear)) << EnumName(gear) << " of " << EnumName(type->ClassName);
                }
        }
    // The templates belong to the shared ConstantsManager, so without this reset they would keep
    // the values of the last race class.
    for (const Ref<TemplateClass>& type : constants.TemplateClasses)
        type->OverrideValues(nullptr);
}

TEST_F(DirectorTest, AWardRaisesTheCapOfItsOwnStat) {
    int wards = 0;
    for (const Ref<Leveler>& item : Director().Gear) {
        if (!HasValue(item->Attributes, AttributeValue::ItemType_Ward))
            continue;
        ++wards;
        ASSERT_FALSE(item->Stats.empty()) << item->Id;
        // The bonus must be on the same stat as the main one: a ward whose main stat is MaxLevel
        // fails if it raises only MaxRank. MainStat is asked for after the check that Stats is not
        // empty.
        const StatCode cap = item->MainStat().Code();
        EXPECT_TRUE(cap == StatCode::MaxLevel || cap == StatCode::MaxRank) << item->Id;
        const UnlockableList bonuses = item->GetUnlockables();
        EXPECT_TRUE(std::any_of(bonuses.begin(), bonuses.end(), [cap](const Ref<Unlockable>& bonus) {
            return bonus->StatModifier.StatType && bonus->StatModifier.StatType.Code() == cap &&
                   bonus->StatModifier.Multiple >= 1;
        })) << item->Id;
    }
    // Without this the test would pass with no wards at all, since the loop would check nothing.
    EXPECT_GE(wards, 2);
}

TEST_F(DirectorTest, EveryChestHoldsItsItemsAndHasATier) {
    struct Expected {
        const char* Id;
        int Tier;
        int LeastItems;
        bool Premium;
    };
    const Expected chests[] = {{"chest_01", 0, 3, false}, {"chest_02", 1, 3, false}, {"chest_03", 2, 3, false},
                               {"chest_04", 3, 3, false}, {"chest_05", 4, 3, false}, {"chest_06", 5, 3, false},
                               {"chest_07", 6, 3, false}, {"chest_10", 0, 7, true},  {"chest_11", 0, 9, true},
                               {"chest_12", 0, 11, true}};
    // Equal numbers, together with finding each listed id below, mean that a chest added to the
    // director must also be added to the table.
    EXPECT_EQ(Director().Chests.size(), std::size(chests));
    for (const Expected& expected : chests) {
        Leveler* chest = FindById(Director().Chests, expected.Id);
        ASSERT_NE(chest, nullptr) << expected.Id;
        ASSERT_FALSE(chest->PrestigeLevelers.empty()) << expected.Id;
        EXPECT_EQ(chest->PrestigeLevelers[0]->CurrentLevel, expected.Tier) << expected.Id;
        ASSERT_NE(FindStat(chest->GameStats, StatCode::Total), nullptr) << expected.Id;
        // The Highest statistic holds how many items one chest gives, and LeastItems is a lower
        // bound for it, not the exact number.
        const Stat* perChest = FindStat(chest->GameStats, StatCode::Highest);
        ASSERT_NE(perChest, nullptr) << expected.Id;
        EXPECT_GE(perChest->Value(), expected.LeastItems) << expected.Id;
        const Unlockable* display = chest->GetUnlockableForDisplay();
        EXPECT_TRUE(display && display->AssetsUI.Icon && !display->Description.empty()) << expected.Id;
        if (expected.Premium) {
            ASSERT_TRUE(chest->CostInfo.PremiumCost) << expected.Id;
            EXPECT_GT(chest->CostInfo.PremiumCost->Value(), 0) << expected.Id;
        }
    }
}

// A dropped item or chest is drawn on the battlefield as large as its look; an interface icon there, measured in
// points, covered the whole screen.
TEST_F(DirectorTest, EveryItemAndChestThatABattleDropsHasALookOfAPickupsSize) {
    constexpr float SmallestPickup = 0.2f;
    constexpr float LargestPickup = 1;
    for (const auto& list : {Director().Gear, Director().Chests})
        for (const Ref<Leveler>& each : list) {
            const Ref<SpriteRenderer> look = each->AssetsGame().Sprite;
            ASSERT_TRUE(look && look->Picture) << each->Id << " has no look for the battlefield";
            EXPECT_FALSE(look->Enabled) << each->Id << "'s look is drawn where the item is kept";
            const Vec2 size = look->Size();
            // Both sides must lie within the limits, ends included: 0.2 by 1 passes, while 0.1 by
            // 0.5 fails for its width.
            EXPECT_TRUE(size.X >= SmallestPickup && size.X <= LargestPickup && size.Y >= SmallestPickup &&
                        size.Y <= LargestPickup)
                << each->Id << "'s look is " << size.X << " by " << size.Y;
        }
}

} // namespace
} // namespace Ravelnor::CurrentGame
