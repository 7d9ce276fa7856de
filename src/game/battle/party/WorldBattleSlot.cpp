/*
 * Looks up a marker's name among the battle slots and measures its place once, so a marker that
 * moves later is not followed.
 */
#include "game/battle/party/WorldBattleSlot.h"

#include "engine/graphics/SpriteRenderer.h"
#include "game/battle/party/BattleSlot.h"

namespace Ravelnor::CurrentGame {

WorldBattleSlot::WorldBattleSlot(SpriteRenderer& renderer)
    : Renderer(renderer), BattleSlot(CurrentGame::BattleSlot::GetBattleSlotFromName(renderer.Name())),
      Position{renderer.Owner().Position().X, renderer.Bounds().Min.Y}, Transform(renderer.Owner()) {}

} // namespace Ravelnor::CurrentGame
