#pragma once

#include "framework/gamesystems/stats/Stat.h"
#include "game/world/AreaType.h"

namespace Ravelnor::CurrentGame {
class Party;
class World;
} // namespace Ravelnor::CurrentGame

/// Keeps the counts of what was won, killed and cast. Quests, badges and views follow through the stats' own events.
/// A count that a unit does not have is skipped.
namespace Ravelnor::CurrentGame::BattleStatistics {

/// The world's highest level, and the clears of the game and of each living hero. A new highest stage and every
/// challenge win are also reported to the platform.
void DoVictoryStats(const StatList& gameStats, World& world, AreaType areaType, const Party& heroes);

void DoBossBeatStats(World& world);

/// The killer may be gone by the time that its blow lands; the game's count goes up all the same.
void DoHeroStats(const StatList& gameStats, const Leveler* killer, const Leveler& target);

void DoHeroRageStats(const StatList& gameStats, const Leveler& hero);

} // namespace Ravelnor::CurrentGame::BattleStatistics
