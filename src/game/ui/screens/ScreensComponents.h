#pragma once

namespace Ravelnor::CurrentGame {

/// Makes the chest, quest, upgrade and gear screens known to content.
void RegisterScreensComponents();

} // namespace Ravelnor::CurrentGame
