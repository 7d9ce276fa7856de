#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame::BadgeIds {

/// The id under which a quest's badge is added and cleared: its hero's id followed by its own, or its own alone when
/// it belongs to the game or the world.
std::string ForQuest(const Quest& quest);

/// The id of an upgrade's badge: the id of the leveler it belongs to at the root, followed by its own.
std::string ForUpgrade(const Unlockable& upgrade);

} // namespace Ravelnor::CurrentGame::BadgeIds
