/*
 * Finds how strongly a target resists the damage types of an attack or ability, and from that
 * whether a side can be hurt at all. An Examination answers a single question: it takes the base
 * type first, then elements, then weapon kinds and classes, and keeps the best answer and its
 * type. An answer is the larger of the target's stat and its multiplied bonuses. The immunity
 * checks put this question to the living enemies, first with a hero's basic attack and then with
 * its damaging abilities.
 */
#include "game/battle/combat/Resistance.h"

#include "engine/core/Format.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/battle/combat/Chances.h"
#include "game/battle/combat/EffectKinds.h"
#include "game/battle/combat/GuardianAid.h"
#include "game/battle/combat/UnitTimers.h"
#include "game/battle/party/Party.h"
#include "game/world/ConstantsManager.h"
#include "game/world/World.h"

#include <span>

namespace Ravelnor::CurrentGame {
namespace {

// In percent. A base resistance that reaches this leaves the elements and weapons unexamined.
constexpr double Immune = 100;

// Ties a damage or weapon type to the stat that resists it; holds looks for the type among the
// action's attributes.
struct Resistible {
    AttributeName Name; // Null where any name will do
    AttributeValue Type;
    StatCode Stat;
};

// In the order in which they are examined.
constexpr Resistible BaseTypes[] = {
    {AttributeName::DamageType, AttributeValue::DamageType_Magical, StatCode::ResistanceMagical},
    {AttributeName::Null, AttributeValue::DamageType_Physical, StatCode::ResistancePhysical},
};
constexpr Resistible Elements[] = {
    {AttributeName::Null, AttributeValue::DamageType_Dark, StatCode::ResistanceDark},
    {AttributeName::DamageType, AttributeValue::DamageType_Earth, StatCode::ResistanceEarth},
    {AttributeName::DamageType, AttributeValue::DamageType_Energy, StatCode::ResistanceEnergy},
    {AttributeName::DamageType, AttributeValue::DamageType_Fire, StatCode::ResistanceFire},
    {AttributeName::DamageType, AttributeValue::DamageType_Ice, StatCode::ResistanceIce},
    {AttributeName::DamageType, AttributeValue::DamageType_Light, StatCode::ResistanceLight},
    {AttributeName::DamageType, AttributeValue::DamageType_Poison, StatCode::ResistancePoison},
    {AttributeName::DamageType, AttributeValue::DamageType_Water, StatCode::ResistanceWater},
    {AttributeName::DamageType, AttributeValue::DamageType_Wind, StatCode::ResistanceWind},
};
// examineWeapon takes the first row that qualifies and stops, so the order within both weapon
// tables matters.
constexpr Resistible WeaponKinds[] = {
    {AttributeName::WeaponType, AttributeValue::WeaponType_Piercing, StatCode::ResistancePiercing},
    {AttributeName::WeaponType, AttributeValue::WeaponType_Slashing, StatCode::ResistanceSlashing},
    {AttributeName::WeaponType, AttributeValue::WeaponType_Bludgeoning, StatCode::ResistanceBludgeoning},
};
constexpr Resistible WeaponClasses[] = {
    {AttributeName::WeaponType, AttributeValue::WeaponType_Melee, StatCode::ResistanceMelee},
    {AttributeName::WeaponType, AttributeValue::WeaponType_Ranged, StatCode::ResistanceRanged},
};

/// In a raid these bonuses come from the guardian, who shields only its own faction. It has none against water.
bool isGuardianWard(const Attribute& bonus, StatCode code) {
    const auto isCode = [code](const Resistible& element) { return element.Stat == code; };
    return bonus.Value == AttributeValue::ObjectType_Raid && code != StatCode::ResistanceWater &&
           std::any_of(std::begin(Elements), std::end(Elements), isCode);
}

/// Walks the types of one action and keeps the target's best answer to them, in percent.
class Examination {
public:
    Examination(const BattleFacts& battle, const AttributeList& damageTypes, const Leveler& attacker, Leveler& target)
        : battle(battle), damageTypes(damageTypes), attacker(attacker), target(target),
          targetBonusAttributes(target.AttributesComputedGlobal()) {}

    Resistance Run() {
        examineBase();
        if (best < Immune) {
            examineElements();
            examineWeapon(WeaponKinds);
            examineWeapon(WeaponClasses);
        }
        return {ConstantsManager::CalculatePercentageWithOffset(best, ConstantsManager::ResistanceBaseOffset),
                typeUsed};
    }

private:
    void examineBase() {
        // The first base type held is the one that counts: an action both magical and physical is
        // judged as magical. This step leaves latest at 0.
        for (const Resistible& base : BaseTypes) {
            if (holds(base)) {
                best = chooseResistanceOrBonusResistance(base.Stat);
                typeUsed = base.Type;
                return;
            }
        }
    }

    void examineElements() {
        for (const Resistible& element : Elements)
            if (holds(element))
                consider(element);
    }

    /// A weapon counts only where the target's own stat beats the type examined last; a bonus alone is not enough.
    void examineWeapon(std::span<const Resistible> weapons) {
        // With fire answered at 20 and a slashing stat of 30, slashing is taken and latest becomes
        // at least 30; a ranged stat of 25 is then passed over. Without an element latest is still
        // 0, so a stat above 0 is enough.
        for (const Resistible& weapon : weapons)
            if (holds(weapon) && GlobalValueOf(target, weapon.Stat) > latest)
                return consider(weapon);
    }

    void consider(const Resistible& type) {
        latest = chooseResistanceOrBonusResistance(type.Stat);
        // On a tie the type examined earlier stays the one reported. latest changes even when best
        // does not, as the weapons are measured against it.
        if (latest > best) {
            best = latest;
            typeUsed = type.Type;
        }
    }

    bool holds(const Resistible& type) const {
        return type.Name == AttributeName::Null ? HasValue(damageTypes, type.Type)
                                                : HasAttribute(damageTypes, type.Name, type.Type);
    }

    double chooseResistanceOrBonusResistance(StatCode code) const {
        // The stat and the bonus are not added: a stat of 30 and a bonus of 50 give 50.
        return std::max(GlobalValueOf(target, code), getBonusResistance(code));
    }

    double getBonusResistance(StatCode code) const {
        // Starts at 1 because bonuses multiply: 5 and 20 make 100. With no match it stays 1.
        double multiple = 1;
        for (const Attribute& bonus : *targetBonusAttributes) {
            if (bonus.Name != AttributeName::BonusResistance || bonus.StatType.Code() != code)
                continue;
            // A bonus names a tag. It counts when the attacker bears that tag, and again when the
            // world does.
            if (HasTag(attacker.Attributes, bonus.Value))
                multiple *= bonus.ValueNumberGlobal;
            if (!battle.ThisWorld || !HasTag(battle.ThisWorld->Attributes, bonus.Value))
                continue;

            const bool isWard = isGuardianWard(bonus, code);
            if (isWard && !IsAlignedWithGuardian(target, battle.ActiveGuardian))
                continue;
            multiple *= bonus.ValueNumberGlobal;
            if (battle.LogBattleMessages)
                Log::LogMessage(Format("getBonusResistance {}bonus true for: {}, bonusMultiple: {}, Resist Type: {}",
                                       isWard ? "for guardian resist " : "", target.ReferenceName, multiple,
                                       EnumName(code)));
        }
        return multiple;
    }

    const BattleFacts& battle;
    const AttributeList& damageTypes;
    const Leveler& attacker;
    Leveler& target;
    // This is the whole computed list, which getBonusResistance filters by name. The shared
    // pointer keeps it alive while the examination runs.
    const std::shared_ptr<const AttributeList> targetBonusAttributes;

    double best = 0;
    double latest = 0;
    AttributeValue typeUsed = AttributeValue::Null;
};

} // namespace

Resistance GetResistanceToDamageType(const BattleFacts& battle, const AttributeList& damageTypes,
                                     const Leveler& attacker, Leveler& target) {
    return Examination(battle, damageTypes, attacker, target).Run();
}

namespace {

/// Whether every enemy stops the hero's basic attack, or the ability, entirely. A dispel is never resisted.
bool stopsEverything(const BattleFacts& battle, const std::vector<Ref<Leveler>>& enemies, const Leveler& hero,
                     const Unlockable* ability) {
    if (EffectKinds::CarriedBy(ability).Has(AttributeValue::EffectType_Dispel))
        return false;
    // A basic attack is described by the hero's own attributes, an ability by those of its
    // modifier.
    const AttributeList& types = ability ? ability->StatModifier.Attributes.List() : hero.Attributes;
    // One enemy that lets something through settles it. An empty list would count as stopped, so
    // the caller rules that out first.
    return std::all_of(enemies.begin(), enemies.end(), [&](const Ref<Leveler>& enemy) {
        return GetResistanceToDamageType(battle, types, hero, *enemy).StopsEverything();
    });
}

} // namespace

bool AreEnemiesImmuneTo(const BattleFacts& battle, const Leveler& hero) {
    const std::vector<Ref<Leveler>>& enemies = battle.Enemies.GetLevelersStillAlive();
    // The basic attack is tested first; if it gets through to an enemy, the abilities need no
    // look.
    if (enemies.empty() || !stopsEverything(battle, enemies, hero, nullptr))
        return false;
    const std::vector<Ref<Unlockable>> abilities = ActiveAbilitiesOf(hero);
    // Abilities without damage are left out, so a hero whose basic attack is stopped and whose
    // abilities just heal counts as unable to hurt the enemies.
    return std::none_of(abilities.begin(), abilities.end(), [&](const Ref<Unlockable>& ability) {
        return EffectKinds::CarriedBy(ability.Get()).Has(AttributeValue::EffectType_Damage) &&
               !stopsEverything(battle, enemies, hero, ability.Get());
    });
}

bool AreEnemiesImmuneToHeroes(const BattleFacts& battle) {
    const std::vector<Ref<Leveler>>& heroes = battle.Heroes.GetLevelersStillAlive();
    // Without the first test a party with no living heroes would count as stopped, since all_of is
    // true for an empty list.
    return !heroes.empty() && std::all_of(heroes.begin(), heroes.end(),
                                          [&](const Ref<Leveler>& hero) { return AreEnemiesImmuneTo(battle, *hero); });
}

} // namespace Ravelnor::CurrentGame
