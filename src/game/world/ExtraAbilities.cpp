/*
 * Pairs an extra ability's unlockable and the overrides of its numbers with the text keys under
 * which a Fields visitor receives them.
 */
#include "game/world/ExtraAbilities.h"

#include "engine/scene/Fields.h"
#include "framework/gamesystems/unlockables/Unlockable.h"

namespace Ravelnor::CurrentGame {

void ExtraAbilities::Describe(Fields& fields) {
    fields("unlockable", Unlockable)("singleUse", SingleUse)("timeLeftOverride", TimeLeftOverride);
    fields("cooldownOverride", CooldownOverride)("durationOverride", DurationOverride);
    fields("multipleOverride", MultipleOverride)("unlockLevelOverride", UnlockLevelOverride);
}

} // namespace Ravelnor::CurrentGame
