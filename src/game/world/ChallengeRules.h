#pragma once

#include "game/Rules.h"

// Which challenge dungeon is open, and until when.

namespace Ravelnor::CurrentGame {

class World;

/// Draws the next dungeon, counting every draw on the drawn one's statistic. Those never drawn come first, and the old
/// one comes back only when it is the only dungeon there is.
World& DrawChallengeDungeon(const std::vector<Ref<World>>& dungeons, const World* old);

/// A dungeon drawn at this local time closes at the next local midnight.
DateTime ChallengeDungeonExpiry(DateTime localNow);

/// The seconds that really pass from now until a local time, also on a night when the clocks change.
double SecondsUntilLocal(DateTime local);

} // namespace Ravelnor::CurrentGame
