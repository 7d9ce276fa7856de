#pragma once

#include "game/Rules.h"
#include "game/ui/widgets/SelectModeType.h"

namespace Ravelnor::CurrentGame {

/// What the screen before a dungeon, raid or challenge battle takes from the loadout selection when it closes: the
/// heroes or the items chosen, by the selection's mode. That screen implements it; the selection finds it through the
/// hub.
class LoadoutReceiver {
public:
    virtual void SetLevelersSelected(const std::vector<Ref<Leveler>>& levelersSelected,
                                     SelectModeType selectModeType) = 0;

protected:
    ~LoadoutReceiver() = default;
};

} // namespace Ravelnor::CurrentGame
