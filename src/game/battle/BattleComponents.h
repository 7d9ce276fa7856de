#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the battle controller, parties and pickups.
void RegisterBattleComponents();

} // namespace Ravelnor::CurrentGame
