#pragma once

#include "framework/gamesystems/levelers/Leveler.h"

/// Shortcuts to a unit's battle quantities and to its special unlockables. A quantity that the unit lacks reads as 0
/// and cannot be changed. Ratios are plain divisions, which a maximum of 0 leaves infinite or undefined.
namespace Ravelnor::GameSystems {
inline namespace LevelerExtensions {

bool IsAlive(Leveler& leveler);
double GetCurrentHP(Leveler& leveler);
void SetCurrentHP(Leveler& leveler, double value, bool raiseEvents);
double GetMaxHP(Leveler& leveler);
double GetHPPercentage(Leveler& leveler);

/// Each gives what was really added or taken. A heal to full health always raises events.
double Heal(Leveler& leveler, double amount, bool toFullHealth, bool raiseEvents);
double TakeDamage(Leveler& leveler, double amount, bool raiseEvents);

double GetCurrentRage(Leveler& leveler);
double GetMaxRage(Leveler& leveler);
double GetRagePercentage(Leveler& leveler);
bool IsMaxRage(Leveler& leveler);
void AddRage(Leveler& leveler, double amount);
void ResetRage(Leveler& leveler, double value);
double GetRageGenMultiple(Leveler& leveler);

double GetCurrentXP(Leveler& leveler);
double GetMaxXP(Leveler& leveler);
double AddXP(Leveler& leveler, double amount);

double GetDamage(Leveler& leveler);
double GetDps(Leveler& leveler);

/// The seconds between attacks, as CoolDownTimeCostGlobal last computed them; a recalculation clears them to 0.
double GetAttackSpeed(const Leveler& leveler);

/// The bonuses that an item gives while it is equipped. Their ids begin with "ueb".
UnlockableList GetItemEquipUnlockable(const Leveler& leveler);
bool IsItemEquippable(const Leveler& leveler);
bool IsUnlockableEquippable(const Leveler& leveler, const Unlockable& unlockable);

/// The first unlockable whose id begins with "rage", or null. IsRageAbility also takes capitals.
Unlockable* GetRageAbility(const Leveler& leveler);
bool IsRageAbility(const Leveler& leveler, const Unlockable& unlockable);

/// The fewest stars, from 1 to 6, that it is tagged with; 0 for none.
int GetStarsFromAttributes(const Leveler& leveler);

} // namespace LevelerExtensions
} // namespace Ravelnor::GameSystems
