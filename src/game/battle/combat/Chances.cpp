#include "game/battle/combat/Chances.h"

#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/utilities/RandomNumberManager.h"
#include "game/world/ConstantsManager.h"

namespace Ravelnor::CurrentGame {
namespace {

/// What a blessing raises its carrier's chances to, and blindness the chance to miss.
constexpr double ForcedChance = 0.75;

/// Choose tells its outcomes apart by their chances, so even odds are tipped a little.
constexpr double NearlyEven = 0.4999;

double chanceOf(Leveler& leveler, StatCode code, double offset) {
    return ConstantsManager::CalculatePercentageWithOffset(GlobalValueOf(leveler, code), offset) - 1;
}

/// A blessing and a curse cancel each other.
double withFortune(double chance, EffectKinds effects) {
    const bool blessed = effects.Has(AttributeValue::EffectType_Blessed);
    if (blessed == effects.Has(AttributeValue::EffectType_Cursed))
        return chance;
    return blessed ? std::max(chance, ForcedChance) : 0;
}

} // namespace

double GlobalValueOf(Leveler& leveler, StatCode code) {
    const Stat* stat = FindStat(leveler.StatsGlobal(), code);
    return stat ? stat->ValueComputedGlobal() : 0;
}

double CriticalChance(Leveler& attacker, EffectKinds attackerEffects) {
    return withFortune(chanceOf(attacker, StatCode::CriticalChance, ConstantsManager::CriticalChanceBaseOffset),
                       attackerEffects);
}

double EvadeChance(Leveler& target, EffectKinds targetEffects, EffectKinds attackerEffects) {
    if (attackerEffects.Has(AttributeValue::EffectType_Debuff))
        return 0;
    const double chance = chanceOf(target, StatCode::EvadeChance, ConstantsManager::EvadeChanceBaseOffset);
    if (attackerEffects.Has(AttributeValue::EffectType_Blinded) && chance < ForcedChance)
        return ForcedChance;
    return withFortune(chance, targetEffects);
}

bool RollChance(double chance) {
    if (chance <= 0)
        return false;
    chance = chance == 0.5 ? NearlyEven : std::min(chance, 1.0);
    return RandomNumberManager::Choose({chance, 1 - chance}) == chance;
}

bool RollPercent(double percent) {
    return RandomNumberManager::Range(1, 101) <= percent;
}

} // namespace Ravelnor::CurrentGame
