/*
 * Adds fades to the base music playback and keeps the authored volumes beside the player's. A fade
 * is a tween on the music source's volume; one routine holds a fade-in back until the clip is in,
 * another stops the source after a fade-out.
 */
#include "framework/utilities/AudioManager.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"

namespace Ravelnor::Utilities {

void AudioManager::Init() {
    // Saved before readVolumes overwrites both volumes; they also serve as its fallbacks.
    DefaultVolumeSound = volumeSound;
    DefaultVolumeMusic = volumeMusic;
    readVolumes(DefaultVolumeMusic, DefaultVolumeSound);
}

void AudioManager::PlayMusic(const AudioClip* clip, bool fade, float fadeDuration) {
    // The base PlayMusic ends a running fade and a pending stop, but knows nothing of this
    // routine.
    musicFadeIn.Stop();
    AudioPlayback::PlayMusic(clip);
    if (!clip || !fade)
        return;
    // From() turns the tween round: it rises from 0 to the volume that PlayMusic has just set.
    if (clip->IsIn())
        musicFade = Tweens::Volume(*SourceMusic, 0, fadeDuration).From();
    else
        musicFadeIn = StartRoutine(fadeMusicInOnceItComes(fadeDuration));
}

Routine AudioManager::fadeMusicInOnceItComes(float seconds) {
    while (SourceMusic->Clip && !SourceMusic->Clip->IsIn())
        co_await WaitForNextFrame();
    musicFade.Kill();
    musicFade = Tweens::Volume(*SourceMusic, 0, seconds).From();
}

void AudioManager::StopMusic(bool fade, float fadeDuration) {
    musicFade.Kill();
    musicStop.Stop();
    musicFadeIn.Stop();
    if (!fade)
        return AudioPlayback::StopMusic();
    musicFade = Tweens::Volume(*SourceMusic, 0, fadeDuration);
    musicStop = StartRoutine(stopMusicLater(fadeDuration));
}

Routine AudioManager::stopMusicLater(float seconds) {
    co_await Wait(seconds);
    AudioPlayback::StopMusic();
}

} // namespace Ravelnor::Utilities
