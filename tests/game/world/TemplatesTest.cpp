// What the templates themselves decide: a race's own version of a class, upgrade lists by weapon, and factors.

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "game/battle/TestAbility.h"
#include "game/world/templates/TemplateClass.h"
#include "game/world/templates/TemplateMultipliers.h"
#include "game/world/templates/TemplateRaceClass.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

using Upgrades = std::vector<Ref<Unlockable>>;

constexpr Tag Melee = Tag::WeaponType_Melee, Slashing = Tag::WeaponType_Slashing, Plate = Tag::ArmorType_Plate;

class TemplatesTest : public ProgressionTest {
protected:
    // Each call makes a new Unlockable, so two lists can be told apart although both hold one
    // entry with the same name.
    Upgrades NewList() { return {Make<Unlockable>("Upgrade")}; }

    // The attributes keep the order of the argument. The look-up by weapon depends on that order,
    // so {Melee, Slashing} and {Slashing, Melee} are different units to it.
    Leveler& Armed(const std::vector<Tag>& weapons) {
        Leveler& unit = NewEnemy();
        for (const Tag weapon : weapons)
            unit.Attributes.emplace_back(AttributeName::WeaponType, weapon);
        return unit;
    }

    TemplateClass& Class = Make<TemplateClass>("Class");
    TemplateRaceClass& RaceClass = Make<TemplateRaceClass>("Race Class");
};

// The checks run in three steps: an override with empty lists, one that gives three values, and
// none at all. The middle step matters to the last, which shows that the race's values do not
// linger.
TEST_F(TemplatesTest, ARaceOverridesOnlyWhatItGivesAndOnlyUntilTheNextUnit) {
    const Upgrades own = NewList(), theirs = NewList();
    Class.AuthoredStyle.UpgradesRage = own;
    Class.AuthoredStyle.AllowedArmorTypes = {Plate};
    Class.AuthoredStyle.SkeletonType = SkeletonType::Normal;

    Class.OverrideValues(&RaceClass); // gives nothing: its lists are empty
    EXPECT_EQ(Class.UpgradesRage(), own);
    EXPECT_EQ(Class.AllowedArmorTypes(), std::vector<Tag>{Plate});
    EXPECT_EQ(Class.SkeletonType(), SkeletonType::Normal);

    RaceClass.Style.UpgradesRage = theirs;
    RaceClass.Style.AllowedArmorTypes = {Tag::ArmorType_Cloth};
    RaceClass.Style.SkeletonType = SkeletonType::Tall;
    Class.OverrideValues(&RaceClass);
    EXPECT_EQ(Class.UpgradesRage(), theirs);
    EXPECT_EQ(Class.AllowedArmorTypes(), std::vector<Tag>{Tag::ArmorType_Cloth});
    EXPECT_EQ(Class.SkeletonType(), SkeletonType::Tall);
    // A unit without weapons matches no weapon entry, so it gets the general list, which at this
    // point is the race's.
    EXPECT_EQ(Class.GetUpgradesRage(Armed({})), theirs);

    // Passing null takes the override away. The authored style still holds its own values, so they
    // show through again.
    Class.OverrideValues(nullptr);
    EXPECT_EQ(Class.UpgradesRage(), own);
    EXPECT_EQ(Class.SkeletonType(), SkeletonType::Normal);
}

TEST_F(TemplatesTest, TheUnitsFirstWeaponThatAnEntryListsChoosesTheUpgrades) {
    const Upgrades usual = NewList(), forBlades = NewList(), forMelee = NewList();
    Class.UpgradesRank = usual;
    EXPECT_EQ(Class.GetUpgradesRank(Armed({Melee, Slashing})), usual);

    // No entry lists Melee, the unit's first weapon, so the search moves on to Slashing and finds
    // the blades' list.
    Class.UpgradesRankWeapons = {{{Slashing}, forBlades}};
    EXPECT_EQ(Class.GetUpgradesRank(Armed({Melee, Slashing})), forBlades);
    Class.UpgradesRankWeapons.push_back({{Melee}, forMelee});
    EXPECT_EQ(Class.GetUpgradesRank(Armed({Melee, Slashing})), forMelee); // the unit's order, not the table's
    EXPECT_EQ(Class.GetUpgradesRank(Armed({Tag::WeaponType_Piercing})), usual);

    // A weapon type held under another name is no weapon of the unit's
    Leveler& tagged = NewEnemy();
    tagged.Attributes.emplace_back(AttributeName::ObjectType, Slashing);
    EXPECT_EQ(Class.GetUpgradesRank(tagged), usual);

    // An entry without upgrades still ends the search. The result is then the usual list, and the
    // second Melee entry is not reached.
    Class.UpgradesRankWeapons = {{{Melee}, std::nullopt}, {{Melee}, forMelee}};
    EXPECT_EQ(Class.GetUpgradesRank(Armed({Melee})), usual); // the first entry that lists it, though it has none

    // Ranks ignore a race's own version of the class; rage follows it
    RaceClass.Style.UpgradesRageWeapons = {{{Melee}, forMelee}};
    // The authored rage list is set to a different one, so getting the melee list below can only
    // come from the race's weapon table.
    Class.AuthoredStyle.UpgradesRage = usual;
    Class.OverrideValues(&RaceClass);
    EXPECT_EQ(Class.GetUpgradesRage(Armed({Melee})), forMelee);
}

TEST_F(TemplatesTest, FactorsOfOneChangeNothingAndABossKeepsItsHp) {
    TemplateMultipliers factors;
    factors.HpMultiplier = 2;
    factors.DamageMultiplier = 1.5;
    factors.CooldownMultiplier = 0.5;

    Leveler& enemy = NewEnemy();
    factors.ApplyTo(enemy, false, false);
    EXPECT_EQ(FindStat(enemy.Stats, StatCode::HP)->BaseValue, 200);
    EXPECT_EQ(FindStat(enemy.Stats, StatCode::Damage)->BaseValue, 15);
    EXPECT_EQ(enemy.CostInfo.CoolDownTimeCost->BaseValue, 1);

    Leveler& boss = NewEnemy();
    // With both flags set, the HP stays at 100 despite the factor of 2, while the damage still
    // grows to 15.
    factors.ApplyTo(boss, true, true);
    EXPECT_EQ(FindStat(boss.Stats, StatCode::HP)->BaseValue, 100);
    EXPECT_EQ(FindStat(boss.Stats, StatCode::Damage)->BaseValue, 15);

    Leveler& plain = NewEnemy();
    TemplateMultipliers().ApplyTo(plain, false, false);
    EXPECT_EQ(FindStat(plain.Stats, StatCode::HP)->BaseValue, 100);
    EXPECT_EQ(plain.CostInfo.CoolDownTimeCost->BaseValue, 2);
}

} // namespace
} // namespace Ravelnor::CurrentGame
