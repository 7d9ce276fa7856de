#pragma once

namespace Ravelnor::CurrentGame {

/// Makes the hub, the bars and the dialogs known to content.
void RegisterShellComponents();

} // namespace Ravelnor::CurrentGame
