/*
 * Gathers the clips that the game refers to by occasion, each a plain pointer that Describe offers
 * to content by name. The struct does not own the clips, so they must outlive it.
 */
#pragma once

#include "engine/Engine.h"

namespace Ravelnor::Engine {
class AudioClip;
}

namespace Ravelnor::Utilities {

/// The game's sounds and music, by the occasion on which they are played.
struct AudioClips {
    // Each slot is null until it is assigned. AudioPlayback plays nothing for a null clip, so an
    // occasion without a sound does no harm beyond a logged warning.
    const AudioClip* LevelUp = nullptr;
    const AudioClip* RankUp = nullptr;
    const AudioClip* Evolve = nullptr;
    const AudioClip* Ascend = nullptr;
    const AudioClip* BoostUsed = nullptr;
    const AudioClip* Purchase = nullptr;
    const AudioClip* ButtonClick = nullptr;
    const AudioClip* GemCollected = nullptr;
    const AudioClip* GoldCollected = nullptr;
    const AudioClip* Death = nullptr;
    const AudioClip* DeathCreature = nullptr;
    const AudioClip* DeathLand = nullptr;
    const AudioClip* Portal = nullptr;
    const AudioClip* PortalDungeon = nullptr;
    const AudioClip* QuestClaim = nullptr;
    const AudioClip* ItemClaim = nullptr;
    const AudioClip* GuardianSummoned = nullptr;
    const AudioClip* MusicDefault = nullptr;
    const AudioClip* MusicDungeon = nullptr;
    const AudioClip* MusicRaid = nullptr;

    void Describe(Fields& fields);
};

} // namespace Ravelnor::Utilities
