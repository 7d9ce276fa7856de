#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the components of this folder.
void RegisterDirectorComponents();

} // namespace Ravelnor::CurrentGame
