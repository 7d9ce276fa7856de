/*
 * Reads and changes a leveler's health, rage, experience and damage, and finds its equip and rage
 * unlockables by the prefix of their ids. Small local helpers look a stat up in the leveler's
 * global lists, and the amount helpers accept a null stat, so the functions built on them work for
 * a leveler without it. A stat's own value serves as the current amount, and its computed global
 * value as the maximum.
 */
#include "framework/gamesystems/levelers/LevelerExtensions.h"

#include "engine/core/Strings.h"

#include <array>

namespace Ravelnor::GameSystems {
inline namespace LevelerExtensions {

namespace {

constexpr std::string_view EquipBonusPrefix = "ueb";
constexpr std::string_view RageAbilityPrefix = "rage";

Stat* hp(Leveler& leveler) {
    return FindStat(leveler.StatsGlobal(), StatCode::HP);
}

Stat* rage(Leveler& leveler) {
    return FindStat(leveler.StatsGlobal(), StatCode::Rage);
}

Stat* xp(Leveler& leveler) {
    return FindStat(leveler.CostsGlobal(), StatCode::XP);
}

double amountOf(const Stat* stat) {
    return stat ? stat->Value() : 0;
}

double globalValueOf(const Stat* stat) {
    return stat ? stat->ValueComputedGlobal() : 0;
}

// 40 of 160 gives 0.25. Without the stat this is 0 / 0 in doubles, which is NaN and not a crash.
double fullnessOf(const Stat* stat) {
    return amountOf(stat) / globalValueOf(stat);
}

double addTo(Stat* stat, double amount, bool raiseEvents) {
    return stat ? stat->Add(amount, raiseEvents) : 0;
}

} // namespace

bool IsAlive(Leveler& leveler) {
    return GetCurrentHP(leveler) > 0;
}

double GetCurrentHP(Leveler& leveler) {
    return amountOf(hp(leveler));
}

void SetCurrentHP(Leveler& leveler, double value, bool raiseEvents) {
    if (Stat* stat = hp(leveler))
        stat->SetValue(value, raiseEvents, false);
}

double GetMaxHP(Leveler& leveler) {
    return globalValueOf(hp(leveler));
}

double GetHPPercentage(Leveler& leveler) {
    return fullnessOf(hp(leveler));
}

double Heal(Leveler& leveler, double amount, bool toFullHealth, bool raiseEvents) {
    Stat* stat = hp(leveler);
    // A full heal ignores the amount and asks for the whole maximum, not for the gap: at 30 of 100
    // it passes 100 to Add.
    return addTo(stat, toFullHealth ? globalValueOf(stat) : amount, raiseEvents || toFullHealth);
}

double TakeDamage(Leveler& leveler, double amount, bool raiseEvents) {
    Stat* stat = hp(leveler);
    return stat ? stat->Subtract(amount, true, raiseEvents) : 0;
}

double GetCurrentRage(Leveler& leveler) {
    return amountOf(rage(leveler));
}

double GetMaxRage(Leveler& leveler) {
    return globalValueOf(rage(leveler));
}

double GetRagePercentage(Leveler& leveler) {
    return fullnessOf(rage(leveler));
}

bool IsMaxRage(Leveler& leveler) {
    // Without a rage stat the percentage is NaN, which equals nothing, so the answer is false.
    return GetRagePercentage(leveler) == 1;
}

void AddRage(Leveler& leveler, double amount) {
    addTo(rage(leveler), amount, true);
}

void ResetRage(Leveler& leveler, double value) {
    if (Stat* stat = rage(leveler))
        stat->SetValue(value, true, false);
}

double GetRageGenMultiple(Leveler& leveler) {
    return globalValueOf(FindStat(leveler.StatsGlobal(), StatCode::RageGenMultiple));
}

double GetCurrentXP(Leveler& leveler) {
    return amountOf(xp(leveler));
}

double GetMaxXP(Leveler& leveler) {
    return globalValueOf(xp(leveler));
}

double AddXP(Leveler& leveler, double amount) {
    return addTo(xp(leveler), amount, true);
}

double GetDamage(Leveler& leveler) {
    return globalValueOf(FindStat(leveler.StatsGlobal(), StatCode::Damage));
}

double GetDps(Leveler& leveler) {
    if (!leveler.CostInfo.CoolDownTimeCost)
        return 0;
    const double damage = GetDamage(leveler);
    // Asking for the global cost gets a computed cooldown, where GetAttackSpeed only reads the
    // stored one. Damage of 50 every 2 seconds gives 25.
    return damage / leveler.CoolDownTimeCostGlobal().ValueComputedGlobal();
}

double GetAttackSpeed(const Leveler& leveler) {
    return globalValueOf(leveler.CostInfo.CoolDownTimeCost.Get());
}

// Keeps the order of Unlockables and skips empty references. An empty result means there is
// nothing to equip, which is what IsItemEquippable tests.
UnlockableList GetItemEquipUnlockable(const Leveler& leveler) {
    UnlockableList bonuses;
    for (const Ref<Unlockable>& each : leveler.Unlockables)
        if (each && IsUnlockableEquippable(leveler, *each))
            bonuses.push_back(each);
    return bonuses;
}

bool IsItemEquippable(const Leveler& leveler) {
    return !GetItemEquipUnlockable(leveler).empty();
}

bool IsUnlockableEquippable(const Leveler&, const Unlockable& unlockable) {
    return unlockable.Id.starts_with(EquipBonusPrefix);
}

Unlockable* GetRageAbility(const Leveler& leveler) {
    for (const Ref<Unlockable>& each : leveler.Unlockables)
        if (each && each->Id.starts_with(RageAbilityPrefix))
            return each.Get();
    return nullptr;
}

bool IsRageAbility(const Leveler&, const Unlockable& unlockable) {
    // substr stops at the id's end, so a shorter id such as "ra" just fails to match. "RageStrike"
    // is cut to "Rage", lowered and accepted.
    return ToLower(std::string_view(unlockable.Id).substr(0, RageAbilityPrefix.size())) == RageAbilityPrefix;
}

int GetStarsFromAttributes(const Leveler& leveler) {
    return StarsOf(leveler.Attributes);
}

} // namespace LevelerExtensions
} // namespace Ravelnor::GameSystems
