/*
 * Checks how a unit gets its own copies of upgrade templates, with the ids, unlock levels, factors
 * and tags that suit the unit and the place. Each test makes a unit, hands templates to
 * UnitUpgrades, and then reads the copies from the unit's Unlockables, where their order matters
 * because the checks go by index. Enemies' copies come from a pool and heroes' do not, so a copy
 * that is used again must show nothing of its last owner. The last test adds a boss's extra
 * abilities on top of upgrades that it already has.
 */
#include "game/world/units/UnitUpgrades.h"
#include "framework/gamesystems/unlockables/Unlockable.h"
#include "framework/utilities/Timer.h"
#include "game/battle/TestAbility.h"
#include "game/world/ExtraAbilities.h"
#include "support/ProgressionTest.h"

namespace Ravelnor::CurrentGame {
namespace {

// The part of a copy that the ladder tests compare, so that a whole ladder can be checked as one
// list.
struct Tier {
    std::string Id;
    int UnlockLevel;
    float Multiple;

    // Floats are compared exactly here, so an expected factor must be written as a float
    // expression that gives the very same value, such as 4 / 3.0f.
    bool operator==(const Tier&) const = default;
};

// GoogleTest finds this operator and prints a readable tier when two lists differ.
std::ostream& operator<<(std::ostream& out, const Tier& tier) {
    return out << tier.Id << " at " << tier.UnlockLevel << " x" << tier.Multiple;
}

class UnitUpgradesTest : public ProgressionTest {
protected:
    /// A critical chance upgrade of factor 2.
    Unlockable& Upgrade() { return Find<Unlockable>("Templates/Upgrade"); }
    Unlockable& Curse() { return Find<Unlockable>("Templates/Enemy/Unlockables/Curse"); }

    static std::vector<Tier> TiersOf(const Leveler& unit) {
        std::vector<Tier> tiers;
        for (const Ref<Unlockable>& copy : unit.Unlockables)
            tiers.push_back({copy->Id, copy->UnlockLevel, copy->StatModifier.Multiple});
        return tiers;
    }
};

// The factor of tier n is 1 + 1/n for this upgrade of factor 2: tier 2 gives 1.5, tier 3 gives 4/3
// and tier 6 gives 7/6. From tier 2 on, the unlock levels lie 400 apart.
TEST_F(UnitUpgradesTest, ABaseUpgradeBecomesALadderOfWeakerTiers) {
    const std::vector<Tier> expected{{"upgrade", 10, 2},           {"upgrade-2", 200, 1.5f},
                                     {"upgrade-3", 600, 4 / 3.0f}, {"upgrade-4", 1000, 1.25f},
                                     {"upgrade-5", 1400, 1.2f},    {"upgrade-6", 1800, 7 / 6.0f}};
    Leveler& hero = NewEnemy();
    UnitUpgrades(hero, false).AddUpgradesWithAddExtra({Upgrade()});
    EXPECT_EQ(TiersOf(hero), expected);
    // A hero's higher tiers carry their number in the reference name, while an enemy's pooled
    // copies keep the template's name, as checked further down.
    EXPECT_EQ(hero.Unlockables[1]->ReferenceName, Upgrade().ReferenceName + " 2");

    Leveler& enemy = NewEnemy();
    UnitUpgrades(enemy, true).AddUpgradesWithAddExtra({Upgrade()});
    EXPECT_EQ(TiersOf(enemy), expected);
    EXPECT_EQ(enemy.Unlockables[1]->ReferenceName, Upgrade().ReferenceName);
    EXPECT_TRUE(enemy.Unlockables[1]->IsPooled);

    // The next enemy takes the same copies out of the pool, and each must look like its template again
    for (const Ref<Unlockable>& copy : enemy.Unlockables)
        MonoFactoryManager::Instance()->Destroy(*copy, 0, UnitUpgrades::PoolName);
    // A frame passes between giving the copies back and asking for new ones.
    Frame();
    Leveler& next = NewEnemy();
    UnitUpgrades(next, true).AddUpgradesWithAddExtra({Upgrade()});
    EXPECT_EQ(TiersOf(next), expected);
}

// Four ladders of six tiers and one plain copy make 25. Index 6 is the first tier of the second
// ladder, index 23 the last tier of the fourth, and index 24 the fifth upgrade, which keeps its
// template's level.
TEST_F(UnitUpgradesTest, OnlyTheFirstFourBaseUpgradesHaveLadders) {
    Leveler& hero = NewEnemy();
    const Ref<Unlockable> upgrade = Upgrade();
    UnitUpgrades(hero, false).AddUpgradesWithAddExtra({upgrade, upgrade, upgrade, upgrade, upgrade});
    ASSERT_EQ(hero.Unlockables.size(), 25u);
    EXPECT_EQ(hero.Unlockables[6]->UnlockLevel, 50);
    EXPECT_EQ(hero.Unlockables[23]->UnlockLevel, 2100);
    EXPECT_EQ(hero.Unlockables[24]->UnlockLevel, upgrade->UnlockLevel);
}

TEST_F(UnitUpgradesTest, RankUpgradesUnlockByTheKindOfPlaceAndTheUnit) {
    const Ref<Unlockable> upgrade = Upgrade();
    // Makes a new unit for each combination and returns the unlock levels of five rank upgrades in
    // order. The boss tag sits on the unit itself, since the call has no argument for it.
    const auto levels = [&](bool isEnemy, AreaType kind, bool isBoss) {
        Leveler& unit = NewEnemy();
        if (isBoss)
            unit.Attributes.emplace_back(AttributeName::ObjectType, AttributeValue::ObjectType_Boss);
        UnitUpgrades(unit, isEnemy).AddUpgradesRank(unit, {upgrade, upgrade, upgrade, upgrade, upgrade}, kind);
        std::vector<int> found;
        for (const Ref<Unlockable>& copy : unit.Unlockables)
            found.push_back(copy->UnlockLevel);
        return found;
    };
    // The fifth upgrade lies beyond the four levels set by place and unit, so it keeps the
    // template's own level in every row.
    const int own = upgrade->UnlockLevel;
    EXPECT_EQ(levels(false, AreaType::Raid, false), (std::vector<int>{100, 250, 500, 1000, own}));
    // An enemy in a challenge unlocks at the same levels as a hero.
    EXPECT_EQ(levels(true, AreaType::Challenge, false), (std::vector<int>{100, 250, 500, 1000, own}));
    EXPECT_EQ(levels(true, AreaType::Stage, true), (std::vector<int>{100, 250, 750, 1250, own}));
    EXPECT_EQ(levels(true, AreaType::Stage, false), (std::vector<int>{250, 750, 1250, 1750, own}));
    EXPECT_EQ(levels(true, AreaType::Dungeon, false), (std::vector<int>{50, 250, 500, 750, own}));
    EXPECT_EQ(levels(true, AreaType::Raid, false), (std::vector<int>{1, 150, 750, 750, own}));
    EXPECT_EQ(levels(true, AreaType::Null, false), (std::vector<int>{0, 0, 0, 0, own}));
}

TEST_F(UnitUpgradesTest, UnnamedStarUpgradesAreNumberedAndRageAbilitiesTakeTheirOwnersId) {
    UnitUpgrades::List stars;
    // Seven stars are one more than the numbered levels cover: star n unlocks at 300 times n up to
    // 1800 for the sixth, and the seventh keeps its authored level of 5.
    for (int i = 0; i < 7; ++i) {
        Unlockable& star = Make<Unlockable>("Star");
        star.NeedsPersist = false;
        star.UnlockLevel = 5;
        stars.push_back(star);
    }
    Unlockable& rage = Make<Unlockable>("Rage");
    rage.Id = "RAGE_storm";
    stars.push_back(rage);

    Leveler& hero = NewEnemy();
    UnitUpgrades(hero, false).AddUpgrades(hero, stars, true);
    std::vector<Tier> tiers = TiersOf(hero);
    // The factors are not part of this test, so they are made equal and only ids and levels are
    // compared.
    for (Tier& tier : tiers)
        tier.Multiple = 1;
    EXPECT_EQ(tiers, (std::vector<Tier>{{"True1", 300, 1},
                                        {"True2", 600, 1},
                                        {"True3", 900, 1},
                                        {"True4", 1200, 1},
                                        {"True5", 1500, 1},
                                        {"True6", 1800, 1},
                                        {"True7", 5, 1},
                                        {"RAGE_storm-enemy", 0, 1}}));
}

TEST_F(UnitUpgradesTest, DamagingAbilitiesTakeTheUnitsWeaponKindAndElement) {
    // Gives a unit these tags, grants it one ability with those tags, and returns the values on
    // the unit's copy in order, so that added tags show at the end.
    const auto tagsOf = [&](std::vector<Tag> unitTags, std::vector<Tag> abilityTags, bool isEnemy) {
        Leveler& unit = NewEnemy();
        unit.Attributes = Tagged(unitTags);
        Unlockable& ability = Make<Unlockable>("Ability");
        ability.StatModifier.Attributes = AttributeList{};
        for (const Tag tag : abilityTags)
            ability.StatModifier.Attributes.push_back(
                {tag == Tag::EffectType_Damage ? AttributeName::EffectType : AttributeName::DamageType, tag});
        UnitUpgrades(unit, isEnemy).AddUpgradesRank(unit, {ability}, AreaType::Stage);
        std::vector<Tag> tags;
        for (const Attribute& each : unit.Unlockables.at(0)->StatModifier.Attributes.List())
            tags.push_back(each.Value);
        return tags;
    };
    const Tag Physical = Tag::DamageType_Physical, Harms = Tag::EffectType_Damage, Slashing = Tag::WeaponType_Slashing,
              Piercing = Tag::WeaponType_Piercing, Fire = Tag::DamageType_Fire, Dark = Tag::DamageType_Dark;
    // Of two weapon kinds and two elements the copy takes one each, here the later in the unit's
    // list: Slashing and Dark.
    EXPECT_EQ(tagsOf({Piercing, Slashing, Fire, Dark}, {Physical, Harms}, true),
              (std::vector<Tag>{Physical, Harms, Slashing, Dark}));
    // A hero's ability gets the weapon kind but not the element.
    EXPECT_EQ(tagsOf({Piercing, Slashing, Fire}, {Physical, Harms}, false),
              (std::vector<Tag>{Physical, Harms, Slashing}));
    // The ability already names a weapon kind, so the unit's Slashing is not added.
    EXPECT_EQ(tagsOf({Slashing, Tag::DamageType_Water}, {Physical, Harms, Piercing}, true),
              (std::vector<Tag>{Physical, Harms, Piercing}));
    // A magical ability takes the element and leaves the weapon kind out.
    EXPECT_EQ(tagsOf({Slashing, Fire}, {Tag::DamageType_Magical, Harms}, true),
              (std::vector<Tag>{Tag::DamageType_Magical, Harms, Fire}));
}

TEST_F(UnitUpgradesTest, AnExtraAbilityRunsOnItsOverriddenTimers) {
    Leveler& boss = NewEnemy();
    boss.ReferenceName = "Boss";
    UnitUpgrades(boss, true).AddUpgradesRank(boss, {Upgrade()}, AreaType::Raid);

    ExtraAbilities once{.Unlockable = Curse(), .SingleUse = true, .CooldownOverride = 5, .DurationOverride = 8};
    ExtraAbilities stronger{.Unlockable = Upgrade(), .TimeLeftOverride = 2, .MultipleOverride = 1.5f};
    ExtraAbilities nothing{};
    // The empty entry adds nothing, the curse becomes a second unlockable, and the third entry
    // finds its upgrade already on the boss.
    AddExtraAbilities(boss, {nothing, once, stronger});

    ASSERT_EQ(boss.Unlockables.size(), 2u);
    Unlockable& curse = *boss.Unlockables[1];
    EXPECT_EQ(curse.Id, "Boss2");
    EXPECT_EQ(curse.UnlockLevel, 1);
    EXPECT_TRUE(curse.AutoUnlock);
    Timer& coolDown = *curse.TimerInfo.CoolDownTimer;
    Timer& duration = *curse.TimerInfo.DurationTimer;
    // What the timers start from, so that the ability is used once and lasts its new time
    EXPECT_EQ(coolDown.DefaultDefaultDuration, 1000);
    // The single use shows as a cool-down of 1000 after the first one, while the override of 5
    // sets only the first wait.
    EXPECT_EQ(coolDown.DefaultDuration, 1000);
    EXPECT_EQ(coolDown.TimeLeft(), 5);
    EXPECT_EQ(duration.DefaultDefaultDuration, 8);
    EXPECT_EQ(coolDown.AuthoredPeriod(), 30); // rage still builds by the authored cool-down

    // The upgrade it had is changed in place, though the numbering went on
    Unlockable& upgrade = *boss.Unlockables[0];
    EXPECT_EQ(upgrade.Id, "upgrade");
    // The factor 2 of the template is multiplied by the override of 1.5.
    EXPECT_EQ(upgrade.StatModifier.Multiple, 3);
}

} // namespace
} // namespace Ravelnor::CurrentGame
