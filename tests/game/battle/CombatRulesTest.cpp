// What combat decides, with no battle running: every figure here is worked out by hand.

#include "game/battle/TestAbility.h"
#include "game/battle/combat/CombatText.h"
#include "game/battle/combat/Damage.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/combat/Rage.h"
#include "game/battle/combat/Resistance.h"
#include "game/battle/combat/Targeting.h"
#include "game/battle/combat/UnitTimers.h"
#include "game/world/Area.h"
#include "game/world/World.h"
#include "support/ProgressionTest.h"

#include <map>

namespace Ravelnor::CurrentGame {
namespace {

using Code = StatCode;
using Slots = std::vector<int>;
using StatValues = std::map<Code, double>;

// The short names let a table row state a whole case. Harms, Stun, Cursed and their like serve
// twice: as the tags of an ability, and as the kinds of effect that a unit carries.
constexpr Tag Physical = Tag::DamageType_Physical, Magical = Tag::DamageType_Magical, Fire = Tag::DamageType_Fire,
              Ice = Tag::DamageType_Ice, Everyone = Tag::DamageType_MultipleTarget, Self = Tag::DamageType_SelfTarget,
              Melee = Tag::WeaponType_Melee, Piercing = Tag::WeaponType_Piercing, Slashing = Tag::WeaponType_Slashing,
              Harms = Tag::EffectType_Damage, Heals = Tag::EffectType_Heal, Buff = Tag::EffectType_Buff,
              Debuff = Tag::EffectType_Debuff, Stun = Tag::EffectType_Stun, Protected = Tag::EffectType_Protected,
              Weakened = Tag::EffectType_Weakened, Blessed = Tag::EffectType_Blessed, Cursed = Tag::EffectType_Cursed,
              Blinded = Tag::EffectType_Blinded, Enraged = Tag::EffectType_Enraged;

// Multiple is read according to Name: under BonusAgainst a 2 doubles the damage, under
// BonusResistance a 5 multiplies the resistance points. Scope is what the bonus is tied to, and
// Stat picks the resistance; Null leaves the upgrade with no stat type.
struct Bonus {
    AttributeName Name;
    Tag Scope;
    float Multiple;
    Code Stat = Code::Null;
};

/// Unless it says otherwise a unit has 100 damage, 1000 HP and critical hits of 150%.
struct Fighter {
    std::vector<Tag> Tags;
    StatValues Stats;
    std::vector<Tag> Effects;
    std::vector<Bonus> Bonuses;
};

// Units are placed by hand, and the rules are then called directly on Battle, with no frames in
// between. Heroes stand in the slots numbered in hundreds, enemies in 1 to 10, so a slot alone
// tells the side. A test changes Battle or Place between two calls to see the same blow judged
// under other circumstances.
class CombatRulesTest : public ProgressionTest {
protected:
    CombatRulesTest() { Battle.ThisWorld = &Place; }

    // Builds a unit from its description and puts it at the slot. The tables call this again and
    // again for the same slot without emptying it, and rely on At then finding the newcomer.
    Leveler& Join(int slot, Fighter fighter = {}) {
        Leveler& unit = NewEnemy();
        unit.Attributes = Tagged(fighter.Tags);
        // merge adds only the codes that are missing, so a value given by the case wins over these
        // defaults.
        fighter.Stats.merge(StatValues{{Code::Damage, 100}, {Code::HP, 1000}, {Code::CritDamageBonus, 1.5}});
        for (const auto& [code, value] : fighter.Stats)
            statOf(unit, code).BaseValue = value;
        // Bonuses are attached before Initialize and SetLevel run; effects come last, once the
        // unit has its level and its full health.
        for (const Bonus& bonus : fighter.Bonuses)
            grant(unit, bonus);
        unit.Initialize();
        unit.SetLevel(1, true, false);
        Heal(unit, 0, true, false);
        for (const Tag effect : fighter.Effects)
            unit.AddTemporaryUnlockable(TestAbility{.Tags = {effect}, .Seconds = 5}.GiveTo(unit));
        (BattleSlot::IsHeroSlot(slot) ? Heroes : Enemies).Add(unit, slot, true, false);
        return unit;
    }

    // Both sides are emptied first, so LineUp({}) simply clears the field. The units that follow
    // are all plain ones.
    void LineUp(const Slots& slots) {
        Heroes.RemoveAll(false, false, false);
        Enemies.RemoveAll(false, false, false);
        for (const int slot : slots)
            Join(slot);
    }

    PartyMember& At(int slot) {
        return Require((BattleSlot::IsHeroSlot(slot) ? Heroes : Enemies).GetPartyMemberAtHomeSlot(slot));
    }

    // Without an ability the action holds a null pointer, which stands for the basic attack. With
    // one, the unit at the slot is given it anew at each call.
    CombatAction ActionOf(int slot, const std::optional<TestAbility>& ability) {
        return {At(slot), ability ? &ability->GiveTo(*At(slot).Leveler) : nullptr};
    }

    // The kind of hit is handed in instead of being rolled, so critical damage can be checked
    // without luck. The target's effects are read at the moment of the call.
    PotentialTargeDamage Strike(int from, int to, const std::optional<TestAbility>& ability = {},
                                HitKind kind = HitKind::Plain) {
        return CalculateDamage(Battle, ActionOf(from, ability), *At(to).Leveler, EffectKinds::On(*At(to).Leveler),
                               kind);
    }

    /// The slots that are hit. The rolls, each from 1 to 100, must be all that is drawn.
    Slots Aim(int from, const std::vector<int>& rolls, const std::optional<TestAbility>& ability = {}) {
        // A roll becomes the middle of its hundredth, 71 giving 0.705, so that float rounding
        // cannot push it over the border to 70 or 72.
        std::vector<float> fractions;
        for (const int roll : rolls)
            fractions.push_back((static_cast<float>(roll) - 0.5f) / 100);
        NextDraws(fractions);
        // The counter is read after the draws are lined up and before the targets are chosen, so
        // the difference is what GetTargets alone has drawn. One draw too many or too few fails
        // the test even when the right slot is hit.
        const std::uint64_t drawn = Random::Current().Draws();

        Slots slots;
        for (const PotentialTargeDamage& hit : GetTargets(Battle, ActionOf(from, ability)))
            slots.push_back(Battle.SideOf(*hit.Target).GetPartyMember(*hit.Target)->LiveBattleSlot);
        EXPECT_EQ(Random::Current().Draws() - drawn, rolls.size());
        return slots;
    }

    // There is one guardian, which is renamed and retagged at each call. An upgrade given to it
    // earlier therefore stays with it under the next id and faction.
    Leveler& Summon(const std::string& id, const std::vector<Tag>& tags) {
        Guardian().Id = id;
        Guardian().Attributes = Tagged(tags);
        Battle.ActiveGuardian = &Guardian();
        return Guardian();
    }

    // The order of these members matters: Battle is built from both parties, and members are
    // initialized in the order of their declaration.
    Party& Heroes = Make<Party>();
    Party& Enemies = Make<Party>();
    World& Place = Make<World>();
    BattleFacts Battle{Heroes, Enemies};

private:
    // Null gives an empty reference, for a bonus that is tied to no stat.
    StatTypeRef typeOf(Code code) {
        return code == Code::Null ? StatTypeRef() : Stage().Create("Type").Add<StatType>([code](StatType& type) {
            type.StatCode = code;
            type.StatName = EnumName(code);
        });
    }

    // Adds the stat if the unit has none of that code, so that a case may name any stat.
    Stat& statOf(Leveler& unit, Code code) {
        if (!FindStat(unit.Stats, code))
            unit.Stats.push_back(
                unit.Owner().AddChild("Stat").Add<Stat>([&](Stat& stat) { stat.StatType = typeOf(code); }));
        return *FindStat(unit.Stats, code);
    }

    // A bonus reaches the unit as an upgrade that is already unlocked. The instance number in the
    // id keeps several bonuses on one unit apart.
    void grant(Leveler& unit, const Bonus& bonus) {
        Unlockable& upgrade = unit.Owner().Find("Unlockables")->AddChild("Bonus").Add<Unlockable>();
        upgrade.Id = "bonus" + std::to_string(upgrade.InstanceId());
        upgrade.Unlocked = true;
        upgrade.StatModifier.Attributes = AttributeList{{bonus.Name, bonus.Scope}};
        upgrade.StatModifier.Multiple = bonus.Multiple;
        upgrade.StatModifier.StatType = typeOf(bonus.Stat);
    }
};

// The multiplier is 1 plus a hundredth of the points. A missing resistance to Fire or Magical
// still counts as 1 point, hence 1.01, while a missing one to a weapon type counts for nothing.
// Magical goes before Physical. At 120 points Magical settles the matter although Fire has 300; at
// 99 it does not, and Fire gives 4. Of equals the first is kept, and Piercing at 15 hides Slashing
// at 40.
TEST_F(CombatRulesTest, TheStrongestResistanceThatIsExaminedCounts) {
    const struct {
        std::vector<Tag> Types;
        StatValues Stats;
        double Multiplier;
        Tag Used;
    } cases[] = {
        {{}, {{Code::ResistanceFire, 50}}, 1, Tag::Null},
        {{Piercing}, {}, 1, Tag::Null},
        {{Fire}, {}, 1.01, Fire},
        {{Physical, Magical}, {{Code::ResistancePhysical, 80}}, 1.01, Magical},
        {{Magical, Fire}, {{Code::ResistanceMagical, 120}, {Code::ResistanceFire, 300}}, 2.2, Magical},
        {{Magical, Fire}, {{Code::ResistanceMagical, 99}, {Code::ResistanceFire, 300}}, 4, Fire},
        {{Fire, Ice}, {{Code::ResistanceFire, 30}, {Code::ResistanceIce, 30}}, 1.3, Fire},
        {{Fire, Piercing}, {{Code::ResistanceFire, 10}, {Code::ResistancePiercing, 5}}, 1.1, Fire},
        {{Fire, Piercing}, {{Code::ResistanceFire, 10}, {Code::ResistancePiercing, 20}}, 1.2, Piercing},
        {{Piercing, Slashing}, {{Code::ResistancePiercing, 15}, {Code::ResistanceSlashing, 40}}, 1.15, Piercing},
        {{Piercing, Slashing}, {{Code::ResistanceSlashing, 40}}, 1.4, Slashing},
        {{Slashing, Melee}, {{Code::ResistanceSlashing, 40}, {Code::ResistanceMelee, 60}}, 1.6, Melee},
    };
    const Leveler& attacker = Join(300);
    for (const auto& each : cases) {
        // The distance from the start of the table is the index of the row, which a failure then
        // reports.
        SCOPED_TRACE(&each - cases);
        const Resistance found =
            GetResistanceToDamageType(Battle, Tagged(each.Types), attacker, Join(5, {.Stats = each.Stats}));
        EXPECT_NEAR(found.Multiplier, each.Multiplier, 1e-12);
        EXPECT_EQ(found.TypeUsed, each.Used);
    }
}

TEST_F(CombatRulesTest, BonusResistancesMultiplyAndARaidsWardsNeedTheGuardiansFaction) {
    constexpr AttributeName Resists = AttributeName::BonusResistance;
    const Leveler& orc = Join(5, {.Tags = {Tag::RaceType_Orc}});
    // The hero has no resistance of its own, so each product below starts from the 1 point that a
    // missing one counts as.
    Leveler& hero = Join(300, {.Tags = {Tag::Faction_2},
                               .Bonuses = {{Resists, Tag::RaceType_Orc, 5, Code::ResistanceIce},
                                           {Resists, Tag::ObjectType_Dungeon, 4, Code::ResistanceIce},
                                           {Resists, Tag::ObjectType_Raid, 50, Code::ResistanceFire},
                                           {Resists, Tag::ObjectType_Raid, 50, Code::ResistanceWater}}});
    const auto against = [&](Tag type) {
        return GetResistanceToDamageType(Battle, Tagged({type}), orc, hero).Multiplier;
    };

    // 1 point times 5 against orcs makes 5, hence 1.05. In a dungeon the second bonus joins by
    // multiplication, 1 x 5 x 4 = 20, hence 1.2; added up, the bonuses would give less.
    EXPECT_DOUBLE_EQ(against(Ice), 1.05);
    Place.Attributes = Tagged({Tag::ObjectType_Dungeon});
    EXPECT_DOUBLE_EQ(against(Ice), 1.2);

    Place.Attributes = Tagged({Tag::ObjectType_Raid});
    // The ward against water works in a raid without a guardian. The one against fire stays at the
    // bare 1.01 until the active guardian shares the hero's faction, and a guardian of another
    // faction is no better than none.
    EXPECT_DOUBLE_EQ(against(Tag::DamageType_Water), 1.5);
    EXPECT_DOUBLE_EQ(against(Fire), 1.01);
    Summon("gu1", {Tag::Faction_1});
    EXPECT_DOUBLE_EQ(against(Fire), 1.01);
    Summon("gu1", {Tag::Faction_2});
    EXPECT_DOUBLE_EQ(against(Fire), 1.5);
}

// The fourth row in full: 100 damage x 2 for the fireball x 1.5 critical x 1.5 weakened x 0.8 for
// 20 points of resistance = 360. Protected halves and a curse on the attacker halves again, so 101
// becomes 25.25 and is dealt as 26. Protected and Weakened together cancel out to exactly 100.
TEST_F(CombatRulesTest, DamageRunsThroughItsChainOfMultipliers) {
    constexpr AttributeName Against = AttributeName::BonusAgainst;
    const TestAbility fireball{{Harms, Fire}, 2};
    const struct {
        Fighter Attacker;
        Fighter Target;
        std::optional<TestAbility> Ability;
        HitKind Kind;
        double Damage;
    } cases[] = {
        {{}, {}, {}, HitKind::Plain, 100},
        {{.Tags = {Physical}}, {}, {}, HitKind::Plain, 99},
        {{.Stats = {{Code::Damage, 33}}}, {}, {}, HitKind::Critical, 50},
        {{}, {.Stats = {{Code::ResistanceFire, 20}}, .Effects = {Weakened}}, fireball, HitKind::Critical, 360},
        {{}, {.Stats = {{Code::ResistanceFire, 25}}, .Effects = {Protected}}, fireball, HitKind::Plain, 75},
        {{}, {.Effects = {Protected, Weakened}}, {}, HitKind::Plain, 100},
        {{.Stats = {{Code::Damage, 101}}, .Effects = {Cursed}}, {.Effects = {Protected}}, {}, HitKind::Plain, 26},
        {{}, {}, TestAbility{.Tags = {Harms}, .Multiple = 2, .Id = "rage1"}, HitKind::Plain, 600},
        {{.Bonuses = {{Against, Tag::RaceType_Orc, 2}}}, {.Tags = {Tag::RaceType_Elf}}, {}, HitKind::Plain, 100},
        {{.Bonuses = {{Against, Tag::RaceType_Orc, 2}}}, {.Tags = {Tag::RaceType_Orc}}, {}, HitKind::Plain, 200},
        {{.Bonuses = {{Against, Tag::RaceType_Undead, 2}}}, {}, {}, HitKind::Plain, 200},
        {{.Bonuses = {{Against, Tag::RaceType_Undead, 2}}}, {.Tags = {Tag::RaceType_Undead}}, {}, HitKind::Plain, 400},
        {{.Bonuses = {{Against, Tag::Faction_8, 3}}}, {.Tags = {Tag::Faction_8}}, {}, HitKind::Plain, 100},
        {{.Tags = {Tag::Faction_1}, .Bonuses = {{Against, Tag::Faction_8, 3}}},
         {.Tags = {Tag::Faction_8}},
         {},
         HitKind::Plain,
         300},
    };
    // Set for every row, yet only the ability with the id rage1 is tripled: 100 x 2 x 3 = 600. The
    // fireball rows show that others are left alone.
    Battle.RageMultiple = 3;
    // An undead place triggers the bonus against the undead whatever the target is. An undead
    // target in it triggers the bonus a second time: 100 x 2 x 2 = 400.
    Place.Attributes = Tagged({Tag::RaceType_Undead});
    // The bonus against Faction_8 counts only for an attacker of the guardian's own faction, so
    // the last two rows differ in that tag alone: 100 against 300.
    Summon("gu1", {Tag::Faction_1});
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        Join(300, each.Attacker);
        Join(5, each.Target);
        EXPECT_EQ(Strike(300, 5, each.Ability, each.Kind).Damage, each.Damage);
    }
}

// 40 points leave 0.6 of a stun's duration, but the duration of a damaging ability stays whole.
// From 100 points on nothing would remain, and 150 gives a duration of 0, not a negative one.
TEST_F(CombatRulesTest, ResistanceShortensEffectsAndAtLastMakesImmune) {
    const TestAbility freeze{{Stun, Ice}, 1, 5};
    // Near the top of what a double holds: multiplied by 1000 further down, it overflows to
    // infinity. Infinity times zero is not a number, so the immune target's damage of 0 cannot
    // come from plain multiplication.
    Join(300, {.Stats = {{Code::Damage, 1e308}}});
    Join(5, {.Stats = {{Code::ResistanceIce, 40}}});
    EXPECT_NEAR(Strike(300, 5, freeze).DurationPercentage, 0.6, 1e-12);
    EXPECT_EQ(Strike(300, 5, TestAbility{{Harms, Ice}}).DurationPercentage, 1);

    Join(5, {.Stats = {{Code::ResistanceIce, 150}}});
    EXPECT_EQ(Strike(300, 5, freeze).DurationPercentage, 0);
    const PotentialTargeDamage hit = Strike(300, 5, TestAbility{{Harms, Ice}, 1000}); // beyond any number
    EXPECT_EQ(hit.Damage, 0);
    // The share that was resisted is reported uncapped, 1.5 for 150 points, even though the damage
    // stops at 0.
    EXPECT_EQ(hit.ResistPercentage, 1.5);
    EXPECT_EQ(hit.ResistDamageType, Ice);
    EXPECT_TRUE(hit.TotalResist);
    // A dispel gets through any resistance to its type, here 150 points.
    EXPECT_FALSE(Strike(300, 5, TestAbility{{Tag::EffectType_Dispel, Ice}}).TotalResist);
}

// A party that cannot scratch the enemies waits for the player to send in other heroes; one that can fights on.
TEST_F(CombatRulesTest, EnemiesAreImmuneToAPartyOnlyWhenNothingItStrikesWithGetsThrough) {
    const Tag Ranged = Tag::WeaponType_Ranged;
    const Fighter archer{.Tags = {Physical, Ranged}}, wizard{.Tags = {Magical, Ranged, Fire}};
    // 100 points make a multiplier of 2, which takes away the whole of a ranged blow.
    const Fighter warded{.Stats = {{Code::ResistanceRanged, 100}}};
    // Only what harms counts as a way through: the bandage is melee but heals, so the party stays
    // harmless, while the stab breaks the immunity. The purge is ranged and harmful, yet its
    // dispel cannot be wholly resisted, so it counts too.
    const TestAbility stab{{Harms, Physical, Melee}}, volley{{Harms, Physical, Ranged}},
        bandage{{Heals, Physical, Melee}}, purge{{Harms, Tag::EffectType_Dispel, Ranged}};
    // Immunity needs somebody on both sides: an empty party and an empty enemy line each give
    // false. A single enemy without the ward is enough to fight on.
    const struct {
        std::vector<Fighter> Heroes;
        std::optional<TestAbility> Ability; ///< of the first hero
        std::vector<Fighter> Enemies;
        bool Immune;
    } cases[] = {
        {{archer, wizard}, {}, {warded, warded}, true},
        {{archer, wizard}, bandage, {warded}, true},
        {{archer}, volley, {warded}, true},
        {{archer, wizard, {.Tags = {Physical, Melee}}}, {}, {warded}, false},
        {{archer}, stab, {warded}, false},
        {{archer}, purge, {warded}, false},
        {{archer}, {}, {warded, {}}, false},
        {{archer}, {}, {}, false},
        {{}, {}, {warded}, false},
    };
    constexpr int HeroSlots[] = {300, 200, 400}, EnemySlots[] = {5, 2};
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        LineUp({});
        for (std::size_t hero = 0; hero < each.Heroes.size(); ++hero) {
            Leveler& unit = Join(HeroSlots[hero], each.Heroes[hero]);
            if (hero == 0 && each.Ability)
                each.Ability->GiveTo(unit);
        }
        for (std::size_t enemy = 0; enemy < each.Enemies.size(); ++enemy)
            Join(EnemySlots[enemy], each.Enemies[enemy]);
        EXPECT_EQ(AreEnemiesImmuneToHeroes(Battle), each.Immune);
    }

    // A hero waiting in reserve is judged by the same rule, from outside the battle.
    LineUp({});
    Join(5, warded);
    Leveler& bowman = Join(300, archer);
    Leveler& brawler = Join(200, {.Tags = {Physical, Melee}});
    // The heroes leave the party but the units live on, so the references stay good and can be
    // judged from the reserve.
    Heroes.RemoveAll(false, false, false);
    EXPECT_TRUE(AreEnemiesImmuneTo(Battle, bowman));
    EXPECT_FALSE(AreEnemiesImmuneTo(Battle, brawler));
}

// The limits are exclusive: 120 seconds still give the ordinary 50, 121 give 100. Past 200 a
// factor of 1e9 is added, 100 x 1e9 = 1e11. An idle player meets that factor after 30 seconds
// already, before the first limit, hence 50 x 1e9 = 5e10. The heroes' own blows stay at 50
// throughout.
TEST_F(CombatRulesTest, ALongBattleTurnsAgainstTheHeroesOnly) {
    const Fighter fiery{.Tags = {Fire}, .Stats = {{Code::ResistanceFire, 50}}};
    Join(300, fiery);
    Join(5, fiery);
    const struct {
        int Length;
        bool Idle;
        double ToHero;
    } cases[] = {{120, false, 50},   {121, false, 100}, {200, false, 100},
                 {201, false, 1e11}, {30, true, 50},    {31, true, 5e10}};
    for (const auto& each : cases) {
        Battle.BattleLength = each.Length;
        Battle.IsPlayerIdle = each.Idle;
        EXPECT_EQ(Strike(5, 300).Damage, each.ToHero) << each.Length;
        EXPECT_EQ(Strike(300, 5).Damage, 50) << each.Length;
    }
}

// 100 less the 1 point that a missing resistance counts as is 99, and the theme doubles it to 198.
// Outside raids that takes a sweeping attack; in a raid a plain blow is enough. A hero's fire is
// never strengthened by it.
TEST_F(CombatRulesTest, AnAreasThemeStrengthensEnemiesInRaidsAndTheirSweepingAttacks) {
    Area& area = Make<Area>();
    area.DamageTypeTheme = Fire;
    area.ThemeDamageMultiple = 2;
    Battle.ThisArea = &area;
    Place.Level = Hero();
    Join(300, {.Tags = {Fire}});
    Join(5, {.Tags = {Fire}});
    EXPECT_EQ(Strike(5, 300).Damage, 99);
    EXPECT_EQ(Strike(5, 300, TestAbility{{Harms, Fire, Everyone}}).Damage, 198);

    Battle.AreaType = AreaType::Raid;
    EXPECT_EQ(Strike(5, 300).Damage, 198);
    EXPECT_EQ(Strike(300, 5).Damage, 99);
    // With a minimum rank the theme sleeps until the place has reached it: 99 before, 198 once the
    // rank is 2.
    area.ThemeMultipleMinRank = 2;
    EXPECT_EQ(Strike(5, 300).Damage, 99);
    Place.Rank().SetLevel(2, true, false);
    EXPECT_EQ(Strike(5, 300).Damage, 198);
}

TEST_F(CombatRulesTest, AFormationShieldsItsBackFromSweepingAttacks) {
    // A back slot takes a factor of 0.66 for each unit ahead of it: slot 6 has three, 100 x 0.66^3
    // = 28.7496, and slot 10 has four, 18.974736. Units in front pay with 115 while somebody
    // stands behind them. With only a front or only a back there is nothing to shield, and each
    // takes 100.
    const std::map<int, double> formations[] = {
        {{2, 115}, {5, 115}, {1, 40}, {6, 28.7496}, {10, 18.974736}},
        {{5, 115}, {4, 100}, {10, 43.56}},
        {{2, 100}, {5, 100}},
        {{6, 100}, {10, 100}},
    };
    for (const auto& expected : formations) {
        LineUp({300});
        for (const auto& [slot, damage] : expected)
            Join(slot);
        // A second loop, because the damage to one slot depends on who stands in the others: the
        // formation must be complete first.
        for (const auto& [slot, damage] : expected)
            EXPECT_NEAR(Strike(300, slot, TestAbility{{Harms, Everyone}}).Damage, damage, 1e-9) << slot;
    }

    // A blessing on the whole party whose side effect hurts an ally.
    Leveler& ally = Join(500);
    // The side effect does not sweep itself, but its parent does. It must be passed with that
    // parent, which Strike cannot do, and the ally takes the full 100 with no change for the
    // formation.
    Unlockable& price = TestAbility{{Harms}}.GiveTo(*At(300).Leveler);
    price.ParentUnlockable = TestAbility{{Buff, Everyone}}.GiveTo(*At(300).Leveler);
    EXPECT_EQ(CalculateDamage(Battle, {At(300), &price}, ally, {}, HitKind::Plain).Damage, 100);
}

// An ordinary chance is capped at 0.4999. A blessing lifts it to at least 0.75 and leaves a higher
// one, 0.8, alone; a curse makes it 0, and the two together cancel out. A blinded opponent gives
// 0.75 to evade even to a cursed unit, but no critical hits.
TEST_F(CombatRulesTest, EffectsForceAndCancelTheChancesToEvadeAndToStrikeCritically) {
    const struct {
        double Percent;
        std::vector<Tag> Own;
        std::vector<Tag> Opponents;
        float Evade;
        float Critical;
    } cases[] = {
        {30, {}, {}, 0.3f, 0.3f},
        {50, {}, {}, 0.4999f, 0.4999f},
        {10, {Blessed}, {}, 0.75f, 0.75f},
        {80, {Blessed}, {}, 0.8f, 0.8f},
        {30, {Cursed}, {}, 0, 0},
        {30, {Cursed, Blessed}, {}, 0.3f, 0.3f},
        {10, {Cursed}, {Blinded}, 0.75f, 0},
        {30, {}, {Debuff, Blinded}, 0, 0.3f},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        // Both units are melee and face each other in the front center, so choosing the target
        // takes no draw and the single one prepared goes to the chance.
        Join(300, {{Melee}, {{Code::EvadeChance, each.Percent}, {Code::CriticalChance, each.Percent}}, each.Own});
        Join(5, {.Tags = {Melee}, .Stats = {{Code::CriticalChance, 100}}, .Effects = each.Opponents});
        // Probes both sides of the border: for 0.4999 a draw of 0.49985 must succeed and one of
        // 0.49995 must fail. Where the chance is 0 the draw is held at 0, and even that lowest
        // draw must not succeed.
        for (const float margin : {-0.00005f, 0.00005f}) {
            NextDraws({std::max(0.0f, each.Evade + margin)});
            const PotentialTargeDamage taken = GetTargets(Battle, ActionOf(5, {})).at(0);
            EXPECT_EQ(taken.IsEvade, margin < 0 && each.Evade > 0);
            // The enemy has a critical chance of 100, yet its basic blow is not a critical one.
            EXPECT_FALSE(taken.IsCritical);

            NextDraws({std::max(0.0f, each.Critical + margin)});
            EXPECT_EQ(GetTargets(Battle, ActionOf(300, {})).at(0).IsCritical, margin < 0 && each.Critical > 0);
        }
    }
}

// Both units would evade whatever they may, so each answer shows the rule and not the luck. Ticks
// of an effect cannot be evaded even when the ability that caused them can.
TEST_F(CombatRulesTest, OfAbilitiesOnlyTheEnemiesSweepingOrRaidOnesCanBeEvaded) {
    const Fighter nimble{.Stats = {{Code::EvadeChance, 100}}};
    Join(300, nimble);
    Join(5, nimble);
    const TestAbility bolt{{Harms}};
    const TestAbility storm{{Harms, Everyone}};
    EXPECT_FALSE(Strike(300, 5, storm).IsEvade);
    EXPECT_FALSE(Strike(5, 300, bolt).IsEvade);
    EXPECT_TRUE(Strike(5, 300, storm).IsEvade);
    EXPECT_FALSE(Strike(5, 300, storm, HitKind::Tick).IsEvade);
    Battle.AreaType = AreaType::Raid;
    EXPECT_TRUE(Strike(5, 300, bolt).IsEvade);
}

// The first roll picks the line: up to 90 the front, from 91 the back; if that line is empty, the
// other one is taken. In the front up to 70 means the center, so 70 hits slot 5 and 71 slot 2. In
// the back up to 10 means slot 10, and from 11 the attacker's side decides: 500 hits slot 6, 700
// hits slot 9.
TEST_F(CombatRulesTest, RangedBlowsFallOnTheFrontCenterOrElseInTheAttackersRow) {
    const struct {
        int From;
        Slots Others;
        std::vector<int> Rolls;
        int Hit;
    } cases[] = {
        {500, {1, 6}, {90}, 1},
        {500, {1, 2, 5}, {90, 70}, 5},
        {500, {1, 2, 5}, {90, 71}, 2},
        {500, {1, 4}, {90, 71, 100}, 4},
        {6, {100, 200, 400}, {1, 1}, 200},
        {6, {400, 100}, {1, 1}, 100},
        {500, {5, 9, 6, 10}, {91, 11}, 6},
        {700, {5, 6, 9, 10}, {91, 11}, 9},
        {500, {5, 6, 10}, {91, 10}, 10},
        {600, {10, 9}, {1, 11}, 9},
        {600, {10}, {1, 11}, 10},
        {4, {500, 600, 700}, {1, 11}, 700},
        {500, {5}, {91, 50}, 5},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(&each - cases);
        LineUp(each.Others);
        Join(each.From);
        // The braces matter: they make a list holding this one slot, where parentheses would make
        // that many zeros.
        EXPECT_EQ(Aim(each.From, each.Rolls), Slots{each.Hit});
    }
}

// A melee hero in the back has no target while 300 stands before it, but a boss strikes from
// behind its own front line.
TEST_F(CombatRulesTest, MeleeWaitsBehindItsFrontLineAndForTheAdvance) {
    LineUp({300, 5});
    Join(500, {.Tags = {Melee}});
    Join(10, {.Tags = {Melee, Tag::ObjectType_Boss}});
    EXPECT_EQ(Aim(500, {}), Slots{});
    EXPECT_EQ(Aim(10, {}), Slots{300});

    Heroes.Remove(*At(300).Leveler, false, false);
    EXPECT_EQ(Aim(500, {}), Slots{5});
    // With 300 gone the boss could only reach 500, which has not come forward yet, so it waits.
    // Either a projectile on its way to the boss's front line or the hero's own advance ends the
    // wait.
    EXPECT_EQ(Aim(10, {}), Slots{});
    At(5).ProjectilesMovingTowardsMe = 1;
    EXPECT_EQ(Aim(10, {50}), Slots{500});
    At(5).ProjectilesMovingTowardsMe = 0;
    At(500).IsAdvancedForward = true;
    EXPECT_EQ(Aim(10, {50}), Slots{500});
}

TEST_F(CombatRulesTest, TheHardestBlowWinsUnlessTheBlowsAreAlreadyInOrder) {
    Join(600);
    Join(7);
    SetCurrentHP(Join(8, {.Effects = {Protected}}), 900, false);
    EXPECT_EQ(Aim(600, {1, 50}), Slots{8}); // 100, 50: in order, so the weakest
    // A weakened target takes half as much again, 150. The blows no longer run from high to low,
    // so the hardest is now chosen.
    Join(9, {.Effects = {Weakened}});
    EXPECT_EQ(Aim(600, {1, 50}), Slots{9}); // 100, 50, 150
}

// The center goes first once it is badly hurt: at 850 of 1000 HP it still yields to slot 500 with
// half its health, at 790 it no longer does.
TEST_F(CombatRulesTest, HealersPutABadlyHurtCenterFirst) {
    const TestAbility mend{{Heals}, 0.25f};
    LineUp({300, 500, 600, 5});
    EXPECT_EQ(Aim(600, {}, mend), Slots{});

    SetCurrentHP(*At(300).Leveler, 850, false);
    SetCurrentHP(*At(500).Leveler, 500, false);
    EXPECT_EQ(Aim(600, {}, mend), Slots{500});
    // A heal is a share of the target's full health, 0.25 x 1000 = 250, and a critical hit adds
    // nothing. It also stops at what is missing, so a hero at 850 gets 150.
    EXPECT_EQ(Strike(600, 500, mend, HitKind::Critical).Damage, 250);
    EXPECT_EQ(Strike(600, 300, mend).Damage, 150);
    SetCurrentHP(*At(300).Leveler, 790, false);
    EXPECT_EQ(Aim(600, {}, mend), Slots{300});
    // A heal on oneself finds its target even at full health.
    EXPECT_EQ(Aim(600, {}, TestAbility{{Heals, Self}}), Slots{600});

    Heal(*At(300).Leveler, 0, true, false);
    SetCurrentHP(*At(500).Leveler, 0, false);
    // Setting the health to 0 does not go through a fight, so the party is told to look again at
    // who lives. The dead hero, though the most hurt, is then no target.
    Heroes.RefreshStillAlive();
    EXPECT_EQ(Aim(600, {}, mend), Slots{});
}

// The enemy's debuff seeks the hardest hitter, 700 with its 500 damage. A single-target cure takes
// its draws before it turns out that nobody needs it, while a dispel on everyone draws nothing.
TEST_F(CombatRulesTest, BuffsDebuffsAndCuresFindWhomTheyMatterTo) {
    const TestAbility cure{{Tag::EffectType_Cure}};
    const TestAbility dispel{{Tag::EffectType_Dispel, Everyone}};
    LineUp({200, 300, 500, 5});
    Join(700, {.Stats = {{Code::Damage, 500}}});
    EXPECT_EQ(Aim(700, {1, 1}, TestAbility{{Buff}}), Slots{300});
    EXPECT_EQ(Aim(500, {1, 1}, TestAbility{{Blessed}}), Slots{200});
    EXPECT_EQ(Aim(500, {1, 1}, TestAbility{{Buff, Self}}), Slots{500});
    EXPECT_EQ(Aim(5, {1, 1}, TestAbility{{Debuff}}), Slots{700});
    EXPECT_EQ(Aim(500, {1, 1}, cure), Slots{});
    EXPECT_EQ(Aim(500, {}, dispel), Slots{});

    Join(600, {.Effects = {Blinded}});
    Join(400, {.Effects = {Harms}});
    Join(6, {.Effects = {Enraged}});
    Join(7, {.Effects = {Heals}});
    // The cure goes to the blinded hero and leaves the damage over time in slot 400 to the ability
    // made for that. The dispel strips the enraged enemy but passes by the one that merely carries
    // a heal.
    EXPECT_EQ(Aim(500, {1, 1, 1}, cure), Slots{600});
    EXPECT_EQ(Aim(500, {}, TestAbility{{Tag::EffectType_ClearDOT, Everyone}}), Slots{400});
    EXPECT_EQ(Aim(500, {}, dispel), Slots{6});
}

TEST_F(CombatRulesTest, RageFillsByEffortAndPain) {
    Leveler& hero = Join(300, {.Stats = {{Code::RageGenMultiple, 2}}});
    hero.RecalculateAllStatsAndCostsForCurrentLevel(false, false);
    EXPECT_NEAR(RageShareForActing(hero, nullptr), 0.28, 1e-7);
    EXPECT_NEAR(RageShareForDamage(hero, 250), 0.175, 1e-12);
    const Unlockable& curse = Owned(hero, "Curse");
    curse.TimerInfo.CoolDownTimer->OverridePeriod(1000);
    EXPECT_NEAR(RageShareForActing(hero, &curse), 0.84, 1e-7); // by its authored 30 s

    // These factors are exact in binary, so plain equality holds. 0.125 x 1.5 = 0.1875; with a 1
    // as the last argument the share triples to 0.375. A curse stops the gain unless the unit is
    // enraged as well, and 0.56 x 3 = 1.68 is cut to a full 1.
    EXPECT_EQ(RageShareGained(0.125, {}, 1.5, 5), 0.1875);
    EXPECT_EQ(RageShareGained(0.125, {}, 1, 1), 0.375);
    EXPECT_EQ(RageShareGained(0.125, {Cursed}, 1, 5), 0);
    EXPECT_EQ(RageShareGained(0.125, {Cursed, Enraged}, 1, 4), 0.375);
    EXPECT_EQ(RageShareGained(0.56, {}, 1, 1), 1);
    // Death drops the rage to the next multiple of 25 strictly below it: 26 keeps 25, but exactly
    // 25 keeps nothing.
    for (const auto& [rage, kept] : std::map<double, double>{{100, 75}, {75, 50}, {26, 25}, {25, 0}})
        EXPECT_EQ(RageKeptAfterDeath(rage), kept);
}

TEST_F(CombatRulesTest, TimersRunOnFromWhereTheyStoodAndASpecialBossKeepsTheFirstSecondQuiet) {
    Leveler& unit = Join(5);
    Timer& attack = *unit.TimerInfo.CoolDownTimer;
    // Puts the attack timer into a known state before each start. The time left is set after the
    // start and the pause, which would otherwise decide it.
    const auto startFrom = [&](bool started, float left, bool special) {
        attack.KillTimer(false);
        if (started) {
            attack.StartTimer();
            attack.PauseTimer(true);
        }
        attack.SetTimeLeft(left);
        StartCoolDown(unit, special);
        EXPECT_TRUE(attack.HasStarted && !attack.IsPaused);
        return attack.TimeLeft();
    };
    EXPECT_FLOAT_EQ(startFrom(true, 2.3f, false), 2.3f);
    EXPECT_FLOAT_EQ(startFrom(false, 0, false), 2); // a whole run
    EXPECT_FLOAT_EQ(startFrom(false, 0.4f, false), 0.4f);
    EXPECT_FLOAT_EQ(startFrom(true, 1, true), 1);
    // For a special boss an unstarted timer with 0.4 s left is moved to about one second. The
    // range allows for a spread of a tenth either way.
    const float quiet = startFrom(false, 0.4f, true);
    EXPECT_TRUE(quiet >= 0.9f && quiet <= 1.1f) << quiet;

    Unlockable& poison = Owned(unit, "Poison");
    Timer& wait = *poison.TimerInfo.CoolDownTimer;
    const auto startAbilityFrom = [&](float left, bool special) {
        wait.SetTimeLeft(left);
        StartCoolDown(poison, special);
        return wait.TimeLeft();
    };
    // With no time left an ability waits its whole 30 s; otherwise it goes on from where it stood,
    // and only a special boss lifts a wait of 0.5 s to about 1 s.
    EXPECT_FLOAT_EQ(startAbilityFrom(0, false), 30);
    EXPECT_FLOAT_EQ(startAbilityFrom(4.2f, false), 4.2f);
    EXPECT_FLOAT_EQ(startAbilityFrom(2, true), 2);
    const float soon = startAbilityFrom(0.5f, true);
    EXPECT_TRUE(soon >= 0.9f && soon <= 1.1f) << soon;
    // Added last, since it changes how the ability is judged from here on: for a special boss the
    // 5 s left are cut to 3.
    poison.StatModifier.Attributes.push_back(Attribute(Tag::EffectType_Cure));
    EXPECT_FLOAT_EQ(startAbilityFrom(5, true), 3); // a cure waits for what it is there to remove
}

TEST_F(CombatRulesTest, AnEndedStunResumesOnlyWhatRunsByItself) {
    Leveler& unit = Join(5);
    Unlockable& poison = Owned(unit, "Poison");
    Unlockable& curse = Owned(unit, "Curse");
    poison.Unlocked = curse.Unlocked = true;
    poison.IsAutoUse = true; // and the curse is fired by hand
    Unlockable& effect = unit.AddTemporaryUnlockable(TestAbility{.Tags = {Buff}, .Seconds = 5}.GiveTo(unit));
    const std::vector<Timer*> timers{unit.TimerInfo.CoolDownTimer.Get(), poison.TimerInfo.CoolDownTimer.Get(),
                                     curse.TimerInfo.CoolDownTimer.Get(), effect.TimerInfo.DurationTimer.Get()};
    // A timer that already runs is not started again. After the loop each one has started and is
    // paused, as a stun leaves them.
    for (Timer* timer : timers) {
        if (!timer->HasStarted)
            timer->StartTimer();
        timer->PauseTimer(true);
    }
    ResumeTimers(unit);
    std::vector<bool> paused;
    for (const Timer* timer : timers)
        paused.push_back(timer->IsPaused);
    // The extra parentheses keep the commas in the braces from splitting the macro's arguments.
    // The one timer still paused is that of the curse.
    EXPECT_EQ(paused, (std::vector<bool>{false, false, true, false}));
}

TEST_F(CombatRulesTest, ARemovalEndsOneGroupOfEffectsAsIfTheyHadRunOut) {
    Leveler& unit = Join(5, {.Effects = {Buff, Heals, Stun, Harms}});
    // One effect of two kinds: removing it for its blessing takes the curse along.
    unit.AddTemporaryUnlockable(TestAbility{.Tags = {Cursed, Blessed}, .Seconds = 5}.GiveTo(unit));
    // The steps share one unit, so each starts from what the last one left. The second removal of
    // curable effects finds none and must say so.
    const struct {
        EffectKinds Group;
        bool Removed;
        EffectKinds Left;
    } steps[] = {
        {EffectGroups::Beneficial, true, {Heals, Stun, Harms}}, // the healing stays, the blessing goes with its curse
        {EffectGroups::Curable, true, {Heals, Harms}},
        {EffectGroups::Curable, false, {Heals, Harms}},
        {EffectGroups::DamageOverTime, true, {Heals}},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        EXPECT_EQ(RemoveEffects(unit, step.Group), step.Removed);
        for (const Tag kind : {Buff, Heals, Stun, Harms, Cursed, Blessed})
            EXPECT_EQ(EffectKinds::On(unit).Has(kind), step.Left.Has(kind)) << EnumName(kind);
    }
}

// A draw of 0 succeeds at any chance above zero, so where it fails the aid is ruled out
// altogether. The chance itself lies between the draws 0.095 and 0.105.
TEST_F(CombatRulesTest, AGuardianAidsOneInTenOfItsOwnFaction) {
    const Leveler& hero = Join(300, {.Tags = {Tag::Faction_1}});
    const auto saves = [&](float draw) {
        NextDraws({draw});
        return RollSaveFromDeath(Battle, hero) != nullptr;
    };
    EXPECT_FALSE(saves(0));
    // The upgrade belongs to the guardian that every Summon reuses, so the refusals in the loop
    // come from the id or the faction, not from a lost upgrade.
    Unlockable& upgrade = TestAbility{.Id = "gu11"}.GiveTo(Summon("gu1", {Tag::Faction_1}));
    EXPECT_TRUE(saves(0.095f));
    EXPECT_FALSE(saves(0.105f));

    for (const auto& [id, tags] :
         {std::pair<const char*, std::vector<Tag>>{"gu2", {Tag::Faction_1}}, {"gu1", {Tag::Faction_2}}, {"gu1", {}}}) {
        Summon(id, tags);
        EXPECT_FALSE(saves(0));
    }
    Summon("gu1", {Tag::Faction_1});
    Battle.AreaType = AreaType::PvP;
    EXPECT_FALSE(saves(0));
    Battle.AreaType = AreaType::Raid;
    upgrade.Unlocked = false;
    EXPECT_FALSE(saves(0));
}

// Stun outranks Debuff, whichever was listed first. Bleeding does too, and having no word of its
// own it silences the Debuff instead of passing the turn on. A stat code without a word, even a
// number outside the list, gives an empty text.
TEST(CombatTextTest, TheFirstKindSpeaksEvenWhenItHasNoWord) {
    EXPECT_EQ(GetEffectWord({Debuff, Stun}, Code::Damage).Text, "stunned!");
    EXPECT_EQ(GetEffectWord({Debuff}, Code::CoolDownTime).Text, "slowed!");
    EXPECT_EQ(GetEffectWord({Debuff, Tag::EffectType_Bleeding}, Code::ResistanceFire).Text, "");
    EXPECT_EQ(GetEffectWord({Buff}, Code::ResistanceFire).Text, "+resist!");
    EXPECT_EQ(GetEffectWord({Buff}, Code::Gold).Text, "");
    EXPECT_EQ(GetEffectWord({Buff}, static_cast<Code>(42500)).Text, "");
    EXPECT_EQ(GetEffectWord({Harms}, Code::Null).Text, "");
}

} // namespace
} // namespace Ravelnor::CurrentGame
