#pragma once

#include "framework/gamesystems/levelers/CurveManager.h"
#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Gives each leveler the curves of its kind, which it tells by the leveler's reference name or the start of its id.
/// The formulas are in Curves.h.
class GameCurveManager : public CurveManager {
public:
    void SetCurves(LevelerBase& leveler) override;
};

} // namespace Ravelnor::CurrentGame
