#pragma once

namespace Ravelnor::CurrentGame {

/// Makes the list rows and icons known to content.
void RegisterWidgetsComponents();

} // namespace Ravelnor::CurrentGame
