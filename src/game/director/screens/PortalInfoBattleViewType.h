#pragma once

namespace Ravelnor::CurrentGame {

/// The kinds of place that the screen before a battle can be about.
enum class PortalInfoBattleViewType { Dungeon = 1, Raid = 2, Challenge = 3, PvP = 4 };

} // namespace Ravelnor::CurrentGame
