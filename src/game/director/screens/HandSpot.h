#pragma once

namespace Ravelnor::CurrentGame {

/// What the tutorial hand can point at.
enum class HandSpot { None = -1, TopHeroIcon = 0, RankButton = 1, PortalButton = 3, EssenceUpgradesButton = 4 };

} // namespace Ravelnor::CurrentGame
