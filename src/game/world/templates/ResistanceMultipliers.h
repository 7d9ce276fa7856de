#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"
#include "framework/gamesystems/stats/StatCode.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// A template's factors on the base values of a unit's sixteen resistances.
struct ResistanceMultipliers {
    double ResistancePhysicalMultiplier = 1;
    double ResistanceMagicalMultiplier = 1;
    double ResistanceMeleeMultiplier = 1;
    double ResistanceRangedMultiplier = 1;
    double ResistanceSlashingMultiplier = 1;
    double ResistancePiercingMultiplier = 1;
    double ResistanceBludgeoningMultiplier = 1;
    double ResistanceLightMultiplier = 1;
    double ResistanceDarkMultiplier = 1;
    double ResistanceFireMultiplier = 1;
    double ResistanceIceMultiplier = 1;
    double ResistanceWaterMultiplier = 1;
    double ResistanceEarthMultiplier = 1;
    double ResistanceWindMultiplier = 1;
    double ResistancePoisonMultiplier = 1;
    double ResistanceEnergyMultiplier = 1;

    void Describe(Fields& fields);
    void ApplyTo(Leveler& unit) const;
};

/// The stat that resists a damage or weapon type; Null for any other value.
StatCode ResistanceTo(AttributeValue type);

} // namespace Ravelnor::CurrentGame
