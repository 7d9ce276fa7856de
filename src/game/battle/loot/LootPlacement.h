#pragma once

#include "game/battle/loot/Loot.h"

namespace Ravelnor::CurrentGame {

/// The way that a pickup takes across the world, and how it looks on it.
struct LootPlacement {
    /// From a dead enemy or, for null, from the battlefield's centre. A currency scatters; an item lands in the centre.
    LootPlacement(const Loot& loot, const Leveler* enemy, float scale);

    Vec2 Start;
    Vec2 Land;
    Vec2 CollectTo;
    float Scale;
    Vec2 ShadowPosition;
    Vec2 ShadowScale;
};

} // namespace Ravelnor::CurrentGame
