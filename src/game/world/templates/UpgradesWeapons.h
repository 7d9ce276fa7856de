#pragma once

#include "framework/gamesystems/stats/AttributeValue.h"
#include "game/Rules.h"

#include <optional>

namespace Ravelnor::CurrentGame {

/// The upgrades that take the place of a class's usual ones for a unit that carries any of these weapon types.
struct UpgradesWeapons {
    std::vector<AttributeValue> Weapons;
    std::optional<std::vector<Ref<Unlockable>>> Upgrades; ///< absent: the usual ones after all

    void Describe(Fields& fields);
};

} // namespace Ravelnor::CurrentGame
