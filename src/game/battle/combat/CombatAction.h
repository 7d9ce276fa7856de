#pragma once

#include "game/battle/combat/EffectKinds.h"

namespace Ravelnor::CurrentGame {

class PartyMember;

/// One basic attack, use of an ability or tick of an effect, as it stands at its launch. It is not kept across a wait.
class CombatAction {
public:
    /// The ability is null for a basic attack.
    CombatAction(PartyMember& attacker, const Unlockable* ability);

    /// What an action sets off: the same attacker in the same state, with another ability.
    CombatAction(const CombatAction& cause, const Unlockable& triggered);

    PartyMember& Attacker;
    Leveler& AttackerLeveler;
    const Unlockable* const Ability;
    const EffectKinds Carried;         ///< by the ability
    const EffectKinds AttackerEffects; ///< what lies on the attacker

    bool TargetsAllies() const { return Carried.HasAny(EffectGroups::AllyTargeting); }
    bool IsRageAbility() const;

    /// The tags that give its damage types, its weapon and its reach: the ability's, or else the attacker's own.
    const AttributeList& DescribingAttributes() const;

    /// The attacker's bonuses for this action. They are costly to gather, so all its targets share one list.
    const AttributeList& BonusAttributes() const;

private:
    mutable std::shared_ptr<const AttributeList> bonusAttributes;
};

/// Whether the ability's modifier has an attribute of this value, under any name. False for null.
bool Carries(const Unlockable* ability, AttributeValue value);

} // namespace Ravelnor::CurrentGame
