#pragma once

#include "game/battle/combat/EffectKinds.h"

namespace Ravelnor::CurrentGame {

class PartyMember;

/// What one attack or ability will do to one unit. Every chance is rolled into it at the launch: target selection
/// ranks these records, and the hit that lands later only applies one.
struct PotentialTargeDamage {
    Ref<Leveler> Target;
    double Damage = 0;           ///< or the amount to heal
    double ResistPercentage = 0; ///< as a fraction, which can pass 1
    bool IsCritical = false;
    bool IsEvade = false;
    bool TotalResist = false;
    float DelayHit = 0;            ///< in seconds from the launch
    EffectKinds TempUnlockables;   ///< what lay on the target at the launch
    double DurationPercentage = 0; ///< the share of an effect's duration that lands
    bool Dead = false;             ///< the damage would have killed at the launch
    AttributeValue ResistDamageType = AttributeValue::Null;

    /// The launch raised the target's count of incoming projectiles, which the hit takes down again.
    bool IsProjectileCounted = false;
};

using TargetList = std::vector<PotentialTargeDamage>;

/// An outcome at the moment that it lands.
struct Hit {
    Leveler& Attacker; ///< may have left its party since the launch
    PartyMember& Target;
    const Unlockable* Ability; ///< null for a basic attack
    const PotentialTargeDamage& Outcome;
};

} // namespace Ravelnor::CurrentGame
