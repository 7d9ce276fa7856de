/*
 * Works one template's factors into a unit, changing it in place. Factors of race, class and boss
 * therefore build on one another, and applying the same template twice would count it twice.
 */
#include "game/world/templates/TemplateMultipliers.h"

#include "engine/scene/Fields.h"
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

void TemplateMultipliers::Describe(Fields& fields) {
    fields("damageMultiplier", DamageMultiplier)("hpMultiplier", HpMultiplier);
    fields("criticalChanceMultiplier", CriticalChanceMultiplier);
    fields("criticalDamageBonusMultiplier", CriticalDamageBonusMultiplier);
    fields("evadeChanceMultiplier", EvadeChanceMultiplier)("cooldownMultiplier", CooldownMultiplier);
    fields("scaleXMultiplier", ScaleXMultiplier)("scaleYMultiplier", ScaleYMultiplier)("resistances", Resistances);
}

void TemplateMultipliers::ApplyTo(Leveler& unit, bool isBoss, bool alwaysAllowScale) const {
    // A unit without this stat is passed over. The factor acts on time, so smaller means faster: a
    // base value of 2 with a factor of 0.5 becomes 1.
    if (Stat* interval = unit.CostInfo.CoolDownTimeCost.Get())
        interval->BaseValue *= CooldownMultiplier;
    MultiplyBaseValue(unit, StatCode::CriticalChance, CriticalChanceMultiplier);
    MultiplyBaseValue(unit, StatCode::CritDamageBonus, CriticalDamageBonusMultiplier);
    MultiplyBaseValue(unit, StatCode::Damage, DamageMultiplier);
    MultiplyBaseValue(unit, StatCode::EvadeChance, EvadeChanceMultiplier);
    if (!isBoss)
        MultiplyBaseValue(unit, StatCode::HP, HpMultiplier);
    Resistances.ApplyTo(unit);
    // For a boss without alwaysAllowScale, 1.5 by 1.5 changes nothing, but 1.5 by 1 is applied.
    // Two factors of 1 never reach ScaleFigure.
    const bool resizes = ScaleXMultiplier != 1 || ScaleYMultiplier != 1;
    if (resizes && (alwaysAllowScale || !isBoss || ScaleXMultiplier != ScaleYMultiplier))
        ScaleFigure(unit, {ScaleXMultiplier, ScaleYMultiplier});
}

} // namespace Ravelnor::CurrentGame
