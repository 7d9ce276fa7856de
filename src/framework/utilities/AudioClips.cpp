/*
 * Ties every clip in AudioClips to the name under which content assigns it.
 */
#include "framework/utilities/AudioClips.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Utilities {

// The separate statements only group related sounds. A clip added to the struct needs its pair
// here as well, or this method leaves it null.
void AudioClips::Describe(Fields& fields) {
    fields("levelUp", LevelUp)("rankUp", RankUp)("evolve", Evolve)("ascend", Ascend)("boostUsed", BoostUsed);
    fields("purchase", Purchase)("buttonClick", ButtonClick);
    fields("gemCollected", GemCollected)("goldCollected", GoldCollected);
    fields("death", Death)("deathCreature", DeathCreature)("deathLand", DeathLand);
    fields("portal", Portal)("portalDungeon", PortalDungeon);
    fields("questClaim", QuestClaim)("itemClaim", ItemClaim)("guardianSummoned", GuardianSummoned);
    fields("musicDefault", MusicDefault)("musicDungeon", MusicDungeon)("musicRaid", MusicRaid);
}

} // namespace Ravelnor::Utilities
