/*
 * Finds a unit's figure by its path in the scene, and multiplies its scale or base stats in place,
 * so repeated calls compound: 2 and then 1.5 make 3.
 */
#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

Unlockable& MainCharacterOf(const Leveler& unit) {
    return Require(Require(unit.Owner().Find("Unlockables/MainCharacter")).Get<Unlockable>());
}

void ScaleFigure(const Leveler& unit, Vec2 factors) {
    SceneObject& figure = MainCharacterOf(unit).Owner();
    figure.SetLocalScale(figure.LocalScale() * factors);
}

void MultiplyBaseValue(Leveler& unit, StatCode code, double factor) {
    if (Stat* stat = FindStat(unit.Stats, code))
        stat->BaseValue *= factor;
}

} // namespace Ravelnor::CurrentGame
