/*
 * Pairs the members of a boss entry with their text keys, so that a single Describe call hands the
 * whole entry to a Fields visitor.
 */
#include "game/world/AreaLevelBosses.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/levelers/Leveler.h"
#include "game/world/templates/TemplateBoss.h"

namespace Ravelnor::CurrentGame {

void AreaLevelBosses::Describe(Fields& fields) {
    fields("boss", Boss)("randomBoss", RandomBoss)("templateBoss", TemplateBoss)("level", Level);
    fields("showName", ShowName)("bossAlone", BossAlone)("miniBosses", MiniBosses);
    fields("allowedRaces", AllowedRaces)("allowedClasses", AllowedClasses);
}

} // namespace Ravelnor::CurrentGame
