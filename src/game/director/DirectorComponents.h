#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the director and the loading scene, and everything of the worlds and battles below them.
void RegisterDirectorComponents();

} // namespace Ravelnor::CurrentGame
