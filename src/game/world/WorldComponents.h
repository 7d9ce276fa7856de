#pragma once

namespace Ravelnor::CurrentGame {

/// Lets content name the worlds, the unit templates and their managers.
void RegisterWorldComponents();

} // namespace Ravelnor::CurrentGame
