#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/SceneObject.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "framework/gamesystems/stats/Stat.h"
#include "framework/gamesystems/stats/StatType.h"

namespace Ravelnor::CurrentGame {

/// A statistic of the given code on its own objects below the leveler, as content would give it, tagged with an object
/// type when one is named: the world's tests give their levels and enemies only the few that a rule reads.
inline GameSystems::Stat& NewStat(GameSystems::Leveler& owner, GameSystems::StatCode code,
                                  GameSystems::AttributeValue tag = GameSystems::AttributeValue::Null) {
    using namespace GameSystems;
    StatType& type = owner.Owner().AddChild("Type").Add<StatType>([code](StatType& each) {
        each.StatCode = code;
        each.StatName = Engine::EnumName(code);
    });
    Stat& stat = owner.Owner().AddChild("Stat").Add<Stat>([&](Stat& each) { each.StatType = type; });
    if (tag != AttributeValue::Null)
        stat.Attributes = AttributeList{Attribute(AttributeName::ObjectType, tag)};
    return stat;
}

} // namespace Ravelnor::CurrentGame
