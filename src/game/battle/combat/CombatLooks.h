#pragma once

#include "game/Rules.h"

// What a fighting unit is seen and heard to do. Nothing here changes the course of a battle, and whatever a unit or an
// ability lacks of its look is left out.

namespace Ravelnor::CurrentGame {

class AssetInfoAbility;
class PartyMember;

constexpr float CombatVolume = 0.4f;
constexpr const char* RageLayer = "Rage";

/// The visuals of the ability, or those of the unit's basic attack for null. Null when there are none.
AssetInfoAbility* VisualsOf(Leveler& leveler, const Unlockable* unlockable);

/// Plays the cast's sound and its animation, or else the unit's own, and gives the length of that; 0 without any.
float PerformCast(Leveler& caster, const Unlockable* unlockable);

/// The shake and the sound of a blow that arrives.
void PlayImpact(const AssetInfoAbility& visuals);

void Flinch(Leveler& leveler);
void ShowHealth(Leveler& leveler);
void ShowDeath(Leveler& leveler, bool isCritical);

/// The guardian appears for a moment over the hero whom it helps.
void RenderGuardianSprite(Leveler& guardian, const PartyMember& target);

} // namespace Ravelnor::CurrentGame
