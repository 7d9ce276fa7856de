#pragma once

#include "game/battle/combat/EffectKinds.h"

// The timers that make a unit act and its effects run out. A fight pauses and resumes them, and never refills them.

namespace Ravelnor::CurrentGame {

class PartyMember;

/// The unlocked abilities that are not passive: the unit's own, then those of its prestige levelers.
std::vector<Ref<Unlockable>> ActiveAbilitiesOf(const Leveler& leveler);

/// Starts the cool-down, or lets it run on from where it stood. The special-boss delay keeps the first second quiet.
void StartCoolDown(Leveler& leveler, bool delayTimersForSpecialBoss);
void StartCoolDown(Unlockable& unlockable, bool delayTimersForSpecialBoss);

void ResumeEffects(const Leveler& leveler);

/// After a stun. Abilities that are fired by hand are left as they are.
void ResumeTimers(const Leveler& leveler);

/// Ends the unit's temporary effects of a group as if they had run out. True if there were any.
bool RemoveEffects(const Leveler& leveler, EffectKinds group);

/// How much longer the unit's last cast keeps it busy, in real time; 0 when it is free.
double BusySeconds(const PartyMember& member);
void SetBusy(PartyMember& member, float seconds);

} // namespace Ravelnor::CurrentGame
