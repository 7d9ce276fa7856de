#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the components that show the battle.
void RegisterVisualsComponents();

} // namespace Ravelnor::CurrentGame
