#pragma once

#include "game/battle/party/Party.h"
#include "game/world/AreaType.h"

namespace Ravelnor::CurrentGame {

class Area;
class World;

/// All that targeting, damage and resistance need to know of a battle, so that they ask no manager and show nothing.
/// It is made for one action and not kept across a wait.
struct BattleFacts {
    Party& Heroes;
    Party& Enemies;
    CurrentGame::AreaType AreaType = CurrentGame::AreaType::Stage;
    std::int64_t BattleLength = 0; ///< in whole seconds of real time
    bool IsPlayerIdle = false;
    double RageMultiple = 1; ///< the global bonus to the damage of rage abilities

    // Each may be null.
    const World* ThisWorld = nullptr;
    const Area* ThisArea = nullptr;
    const Leveler* ActiveGuardian = nullptr;

    bool LogBattleMessages = false;

    bool IsHero(const Leveler& leveler) const { return Heroes.IsInParty(leveler); }
    Party& SideOf(const Leveler& leveler) const { return IsHero(leveler) ? Heroes : Enemies; }
    Party& OpponentsOf(const Leveler& leveler) const { return IsHero(leveler) ? Enemies : Heroes; }
};

} // namespace Ravelnor::CurrentGame
