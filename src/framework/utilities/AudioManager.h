#pragma once

#include "framework/utilities/AudioManagerBase.h"

namespace Ravelnor::Utilities {

/// Plays all the game's effects and music. Its volumes start as authored, every effect is scaled by the sound volume,
/// and music can fade in and out.
class AudioManager : public AudioManagerBase<AudioManager> {
public:
    /// The authored volumes, to which the player's switches go back.
    float DefaultVolumeSound = 0;
    float DefaultVolumeMusic = 0;

    void Init() override;

    void PlayMusic(const AudioClip* clip, bool fade, float fadeDuration);
    void StopMusic(bool fade, float fadeDuration);

private:
    float effectVolume(float asked) const override { return volumeSound * asked; }
    Routine stopMusicLater(float seconds);
    /// Music whose part of the pack is still on its way fades in when it begins, not while nothing is heard.
    Routine fadeMusicInOnceItComes(float seconds);

    RoutineHandle musicFadeIn;
};

} // namespace Ravelnor::Utilities
