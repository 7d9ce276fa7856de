#pragma once

#include "framework/gamesystems/stats/Attribute.h"

#include <functional>

namespace Ravelnor::GameSystems {

/// The value of a stat or cost at a level. It must give the same result for the same arguments.
using Curve = std::function<double(int level, int baseLevel, double baseValue, StatCode code)>;

/// The factor of an unlockable's modifier at a level of the leveler that owns it.
using UnlockableCurve =
    std::function<double(int level, int baseLevel, double baseValue, StatCode code, const AttributeList& attributes)>;

/// The curves of one leveler, which the CurveManager fills in. An empty one gives the base value at every level.
struct CurveInfo {
    Curve CostCurve;
    Curve CostCurveActivate; ///< in place of CostCurve while the leveler is inactive
    Curve StatCurve;
    Curve ReactivateCostCurve;
    Curve BoostCostCurve;
    Curve LevelUpTimeCostCurve;
    Curve LevelUpInstantCostCurve;
    UnlockableCurve UnlockableStatCurve;
};

} // namespace Ravelnor::GameSystems
