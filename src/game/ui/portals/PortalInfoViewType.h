#pragma once

namespace Ravelnor::CurrentGame {

/// Which reset the reset preview is about.
enum class PortalInfoViewType { Renewal = 1, TrueDeath = 2 };

} // namespace Ravelnor::CurrentGame
