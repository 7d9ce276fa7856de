/*
 * Captures one action's ability and the effects on its attacker at construction, so that targeting
 * and damage judge all its targets by the same state even if the effects change later.
 */
#include "game/battle/combat/CombatAction.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/battle/party/PartyMember.h"

namespace Ravelnor::CurrentGame {

CombatAction::CombatAction(PartyMember& attacker, const Unlockable* ability)
    : Attacker(attacker), AttackerLeveler(*attacker.Leveler), Ability(ability),
      Carried(EffectKinds::CarriedBy(ability)), AttackerEffects(EffectKinds::On(AttackerLeveler)) {}

// The attacker's effects are taken over from the cause, not read again; only the carried effects
// are new.
CombatAction::CombatAction(const CombatAction& cause, const Unlockable& triggered)
    : Attacker(cause.Attacker), AttackerLeveler(cause.AttackerLeveler), Ability(&triggered),
      Carried(EffectKinds::CarriedBy(&triggered)), AttackerEffects(cause.AttackerEffects) {}

bool CombatAction::IsRageAbility() const {
    return Ability && LevelerExtensions::IsRageAbility(AttackerLeveler, *Ability);
}

const AttributeList& CombatAction::DescribingAttributes() const {
    return Ability ? Ability->StatModifier.Attributes.List() : AttackerLeveler.Attributes;
}

const AttributeList& CombatAction::BonusAttributes() const {
    // Gathered on the first request and then kept, so later calls return the same list even if the
    // attacker's bonuses have changed.
    if (!bonusAttributes)
        bonusAttributes = AttackerLeveler.GetAttributesComputedGlobal(Ability, StatCode::Null);
    return *bonusAttributes;
}

bool Carries(const Unlockable* ability, AttributeValue value) {
    return ability && HasValue(ability->StatModifier.Attributes, value);
}

} // namespace Ravelnor::CurrentGame
