#include "game/world/templates/ResistanceMultipliers.h"

#include "engine/scene/Fields.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

namespace {

using Factors = ResistanceMultipliers;

constexpr struct {
    const char* Field;
    double Factors::*Factor;
    StatCode Code;
} Resistances[] = {
    {"resistancePhysicalMultiplier", &Factors::ResistancePhysicalMultiplier, StatCode::ResistancePhysical},
    {"resistanceMagicalMultiplier", &Factors::ResistanceMagicalMultiplier, StatCode::ResistanceMagical},
    {"resistanceMeleeMultiplier", &Factors::ResistanceMeleeMultiplier, StatCode::ResistanceMelee},
    {"resistanceRangedMultiplier", &Factors::ResistanceRangedMultiplier, StatCode::ResistanceRanged},
    {"resistanceSlashingMultiplier", &Factors::ResistanceSlashingMultiplier, StatCode::ResistanceSlashing},
    {"resistancePiercingMultiplier", &Factors::ResistancePiercingMultiplier, StatCode::ResistancePiercing},
    {"resistanceBludgeoningMultiplier", &Factors::ResistanceBludgeoningMultiplier, StatCode::ResistanceBludgeoning},
    {"resistanceLightMultiplier", &Factors::ResistanceLightMultiplier, StatCode::ResistanceLight},
    {"resistanceDarkMultiplier", &Factors::ResistanceDarkMultiplier, StatCode::ResistanceDark},
    {"resistanceFireMultiplier", &Factors::ResistanceFireMultiplier, StatCode::ResistanceFire},
    {"resistanceIceMultiplier", &Factors::ResistanceIceMultiplier, StatCode::ResistanceIce},
    {"resistanceWaterMultiplier", &Factors::ResistanceWaterMultiplier, StatCode::ResistanceWater},
    {"resistanceEarthMultiplier", &Factors::ResistanceEarthMultiplier, StatCode::ResistanceEarth},
    {"resistanceWindMultiplier", &Factors::ResistanceWindMultiplier, StatCode::ResistanceWind},
    {"resistancePoisonMultiplier", &Factors::ResistancePoisonMultiplier, StatCode::ResistancePoison},
    {"resistanceEnergyMultiplier", &Factors::ResistanceEnergyMultiplier, StatCode::ResistanceEnergy},
};

} // namespace

void ResistanceMultipliers::Describe(Fields& fields) {
    for (const auto& resistance : Resistances)
        fields(resistance.Field, this->*resistance.Factor);
}

void ResistanceMultipliers::ApplyTo(Leveler& unit) const {
    for (const auto& resistance : Resistances)
        MultiplyBaseValue(unit, resistance.Code, this->*resistance.Factor);
}

} // namespace Ravelnor::CurrentGame
