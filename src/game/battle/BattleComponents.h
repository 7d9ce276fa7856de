#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the components of the battle and of its presentation.
void RegisterBattleComponents();

} // namespace Ravelnor::CurrentGame
