#pragma once

namespace Ravelnor::CurrentGame {

/// Makes the portal screens known to content.
void RegisterPortalsComponents();

} // namespace Ravelnor::CurrentGame
