/*
 * Drives everything about resistance factors from one table, whose rows join a content name, a
 * factor, a stat and the damage or weapon type it resists. Describe reads the factors from
 * content, ApplyTo multiplies them into a unit's base values, and ResistanceTo searches the same
 * rows by type. A further resistance needs a member in the struct and a row here, and all three
 * then cover it.
 */
#include "game/world/templates/ResistanceMultipliers.h"

#include "engine/scene/Fields.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

namespace {

using Factors = ResistanceMultipliers;
using Kind = AttributeValue;

// With resistanceFireMultiplier at 0.5 in content, Describe fills ResistanceFireMultiplier, and
// ApplyTo turns a base ResistanceFire of 20 into 10.
constexpr struct {
    const char* Field;
    // A pointer to a member, not to a value: the table is shared, and each object's own factor is
    // reached with this->*.
    double Factors::*Factor;
    StatCode Code;
    // Each type stands in one row only, so the first match in ResistanceTo is the only one.
    AttributeValue Against;
} Resistances[] = {
    {"resistancePhysicalMultiplier", &Factors::ResistancePhysicalMultiplier, StatCode::ResistancePhysical,
     Kind::DamageType_Physical},
    {"resistanceMagicalMultiplier", &Factors::ResistanceMagicalMultiplier, StatCode::ResistanceMagical,
     Kind::DamageType_Magical},
    {"resistanceMeleeMultiplier", &Factors::ResistanceMeleeMultiplier, StatCode::ResistanceMelee,
     Kind::WeaponType_Melee},
    {"resistanceRangedMultiplier", &Factors::ResistanceRangedMultiplier, StatCode::ResistanceRanged,
     Kind::WeaponType_Ranged},
    {"resistanceSlashingMultiplier", &Factors::ResistanceSlashingMultiplier, StatCode::ResistanceSlashing,
     Kind::WeaponType_Slashing},
    {"resistancePiercingMultiplier", &Factors::ResistancePiercingMultiplier, StatCode::ResistancePiercing,
     Kind::WeaponType_Piercing},
    {"resistanceBludgeoningMultiplier", &Factors::ResistanceBludgeoningMultiplier, StatCode::ResistanceBludgeoning,
     Kind::WeaponType_Bludgeoning},
    {"resistanceLightMultiplier", &Factors::ResistanceLightMultiplier, StatCode::ResistanceLight,
     Kind::DamageType_Light},
    {"resistanceDarkMultiplier", &Factors::ResistanceDarkMultiplier, StatCode::ResistanceDark, Kind::DamageType_Dark},
    {"resistanceFireMultiplier", &Factors::ResistanceFireMultiplier, StatCode::ResistanceFire, Kind::DamageType_Fire},
    {"resistanceIceMultiplier", &Factors::ResistanceIceMultiplier, StatCode::ResistanceIce, Kind::DamageType_Ice},
    {"resistanceWaterMultiplier", &Factors::ResistanceWaterMultiplier, StatCode::ResistanceWater,
     Kind::DamageType_Water},
    {"resistanceEarthMultiplier", &Factors::ResistanceEarthMultiplier, StatCode::ResistanceEarth,
     Kind::DamageType_Earth},
    {"resistanceWindMultiplier", &Factors::ResistanceWindMultiplier, StatCode::ResistanceWind, Kind::DamageType_Wind},
    {"resistancePoisonMultiplier", &Factors::ResistancePoisonMultiplier, StatCode::ResistancePoison,
     Kind::DamageType_Poison},
    {"resistanceEnergyMultiplier", &Factors::ResistanceEnergyMultiplier, StatCode::ResistanceEnergy,
     Kind::DamageType_Energy},
};

} // namespace

void ResistanceMultipliers::Describe(Fields& fields) {
    for (const auto& resistance : Resistances)
        fields(resistance.Field, this->*resistance.Factor);
}

// A factor left at its default of 1 changes nothing. The factors multiply what is already there,
// so applying 0.5 twice leaves a quarter.
void ResistanceMultipliers::ApplyTo(Leveler& unit) const {
    for (const auto& resistance : Resistances)
        MultiplyBaseValue(unit, resistance.Code, this->*resistance.Factor);
}

StatCode ResistanceTo(AttributeValue type) {
    for (const auto& resistance : Resistances)
        if (resistance.Against == type)
            return resistance.Code;
    // Callers must expect Null, since AttributeValue also holds values that are neither damage nor
    // weapon types, such as Faction_1.
    return StatCode::Null;
}

} // namespace Ravelnor::CurrentGame
