/*
 * Maps a special boss's content fields to its members, insisting on the world and level and
 * nothing else.
 */
#include "game/world/SpecialBosses.h"

#include "engine/scene/Fields.h"
#include "game/world/templates/TemplateBoss.h"

namespace Ravelnor::CurrentGame {

void SpecialBosses::Describe(Fields& fields) {
    fields.Required("worldId", WorldId).Required("level", Level)("templateBoss", TemplateBoss)("bossAlone", BossAlone);
}

} // namespace Ravelnor::CurrentGame
