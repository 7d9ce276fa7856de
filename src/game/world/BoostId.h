#pragma once

namespace Ravelnor::CurrentGame {

/// The ids of the boosts that cost nothing but a wait: bought and reported apart from the others.
namespace BoostId {

inline constexpr const char* FreePortalCoins = "B14";
inline constexpr const char* FreeGems = "B15";

} // namespace BoostId
} // namespace Ravelnor::CurrentGame
