#pragma once

#include "engine/Engine.h"

namespace Ravelnor::GameSystems {

/// What the progression model knows of the bar over a unit: it places one and gives it back. The battle's
/// WorldEnergyBar is the one kind.
class UnitBar : public Component {
public:
    static constexpr const char* PoolName = "WorldEnergyBar";
};

} // namespace Ravelnor::GameSystems
