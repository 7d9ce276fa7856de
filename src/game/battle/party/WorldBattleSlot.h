#pragma once

#include "game/Rules.h"

namespace Ravelnor::CurrentGame {

/// Where one battle slot lies, as read from its marker on the battlefield.
struct WorldBattleSlot {
    explicit WorldBattleSlot(SpriteRenderer& renderer);

    Ref<SpriteRenderer> Renderer;
    int BattleSlot; ///< from the marker's name; 0 when that names none
    Vec2 Position;  ///< on the marker's bottom edge, where a unit's feet go
    Ref<SceneObject> Transform;
};

} // namespace Ravelnor::CurrentGame
