/*
 * Turns what a unit does and suffers into shares of its rage bar. RageShareForActing and
 * RageShareForDamage give raw shares; RageShareGained then applies effects, bonus and roster help
 * and caps the result at a full bar. Nothing is stored here.
 */
#include "game/battle/combat/Rage.h"

#include "framework/gamesystems/levelers/LevelerExtensions.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

constexpr double DamageWeight = 0.7;
constexpr double AbilityCoolDownDivisor = 5;
constexpr double EnragedMultiple = 2;

/// By the number of heroes that have ever been active.
constexpr std::array SmallRosterMultiples{1.0, 3.0, 2.5, 2.0, 1.5};

constexpr std::array KeptRageSteps{75.0, 50.0, 25.0};

double secondsOfEffort(Leveler& leveler, const Unlockable* unlockable) {
    if (!unlockable)
        return SecondsPerAttack(leveler);
    const Timer* coolDown = unlockable->TimerInfo.CoolDownTimer.Get();
    // An ability with a cooldown of 20 counts as 4 seconds of effort, one without a cooldown as 1.
    return coolDown ? coolDown->AuthoredPeriod() / AbilityCoolDownDivisor : 1;
}

} // namespace

double SecondsPerAttack(Leveler& leveler) {
    const double known = GetAttackSpeed(leveler);
    return known > 0 ? known : leveler.CoolDownTimeCostGlobal().ValueComputedGlobal();
}

double RageShareForActing(Leveler& leveler, const Unlockable* unlockable) {
    return secondsOfEffort(leveler, unlockable) * ConstantsManager::RageBasePercentageFill *
           GetRageGenMultiple(leveler);
}

// Losing half of the maximum health gives 0.35 of the bar.
double RageShareForDamage(Leveler& leveler, double damage) {
    return damage / GetMaxHP(leveler) * DamageWeight;
}

double RageShareGained(double share, EffectKinds effects, double productionBonus, int countHeroesHasBeenActive) {
    const bool isEnraged = effects.Has(AttributeValue::EffectType_Enraged);
    // A curse stops the gain unless the unit is also enraged.
    if (!(share > 0) || (effects.Has(AttributeValue::EffectType_Cursed) && !isEnraged))
        return 0;
    share *= productionBonus;
    if (isEnraged)
        share *= EnragedMultiple;
    // With two heroes a share of 0.1 becomes 0.25; from five on the roster adds nothing.
    if (countHeroesHasBeenActive < Count(SmallRosterMultiples))
        share *= At(SmallRosterMultiples, countHeroesHasBeenActive);
    return std::min(1.0, share);
}

double RageKeptAfterDeath(double rage) {
    // The steps fall and the comparison is strict: 60 keeps 50, and exactly 75 also keeps 50.
    for (const double step : KeptRageSteps)
        if (rage > step)
            return step;
    return 0;
}

} // namespace Ravelnor::CurrentGame
