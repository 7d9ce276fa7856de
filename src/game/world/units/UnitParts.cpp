#include "game/world/units/UnitParts.h"

namespace Ravelnor::CurrentGame {

SceneObject& FigureOf(const Leveler& unit) {
    return Require(unit.Owner().Find("Unlockables/MainCharacter"));
}

void ScaleFigure(const Leveler& unit, Vec2 factors) {
    SceneObject& figure = FigureOf(unit);
    figure.SetLocalScale(figure.LocalScale() * factors);
}

void MultiplyBaseValue(Leveler& unit, StatCode code, double factor) {
    if (Stat* stat = FindStat(unit.Stats, code))
        stat->BaseValue *= factor;
}

} // namespace Ravelnor::CurrentGame
