#pragma once

#include "framework/utilities/MonoSingleton.h"

namespace Ravelnor::GameSystems {

class LevelerBase;

/// Where the game's balance enters the progression model: every leveler asks the one curve manager for its curves
/// when it initializes.
class CurveManager : public Utilities::MonoSingleton<CurveManager> {
public:
    /// Fills in the leveler's CurveInfo, and leaves the rest of it alone.
    virtual void SetCurves(LevelerBase& leveler) = 0;
};

} // namespace Ravelnor::GameSystems
