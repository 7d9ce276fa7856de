/*
 * Plays effects through two sources and music through a third. An effect passes from PlayClip,
 * which settles its volume, to play, either directly or through playLater, and play picks the
 * source. The fade and stop handles are shared with the derived manager, so PlayMusic ends both
 * before it starts a clip.
 */
#include "framework/utilities/AudioPlayback.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/StoredSettings.h"
#include "engine/scene/Fields.h"
#include "framework/utilities/NumberText.h"
#include "framework/utilities/RandomNumberManager.h"

namespace Ravelnor::Utilities {

void AudioPlayback::describeSources(Fields& fields) {
    fields("source", Source)("sourceRandomPitch", SourceRandomPitch)("sourceMusic", SourceMusic);
    fields("volumeSound", volumeSound)("volumeMusic", volumeMusic);
}

// Music comes first and sound second; both are floats, so swapped arguments would still compile.
void AudioPlayback::readVolumes(float musicFallback, float soundFallback) {
    volumeMusic = StoredSettings::Current().GetFloat(KeyVolumeMusic, musicFallback);
    volumeSound = StoredSettings::Current().GetFloat(KeyVolumeSound, soundFallback);
}

void AudioPlayback::SetVolumeSound(float volume) {
    volumeSound = Source->Volume = SourceRandomPitch->Volume = volume;
    StoredSettings::Current().SetFloat(KeyVolumeSound, volume);
    Log::LogMessage("AudioManagerBase: SetVolumeSound(" + NumberText(volume) + ") called.");
}

void AudioPlayback::SetVolumeMusic(float volume) {
    // A fade left running would go on writing the source's volume over the new one.
    musicFade.Kill();
    volumeMusic = SourceMusic->Volume = volume;
    StoredSettings::Current().SetFloat(KeyVolumeMusic, volume);
    Log::LogMessage("AudioManagerBase: SetVolumeMusic(" + NumberText(volume) + ") called.");
}

void AudioPlayback::Mute(bool mute) {
    if (!Source)
        return Log::LogMessage("AudioManagerBase: source not set.");
    // Otherwise a fade could make muted music audible again.
    musicFade.Kill();
    Source->Volume = SourceRandomPitch->Volume = mute ? 0 : volumeSound;
    SourceMusic->Volume = mute ? 0 : volumeMusic;
}

void AudioPlayback::PlayClip(const std::optional<AudioClipInfo>& info) {
    if (info)
        PlayClip(info->AudioClip, info->Delay, info->RandomPitchVariation, info->Volume);
}

void AudioPlayback::PlayClip(const AudioClip* clip, float delay, float randomPitchVariation, float volume) {
    // Tested ahead of the clip, so with the sound off a missing clip logs nothing and a delay
    // starts no routine.
    if (volumeSound == 0)
        return;
    if (!clip)
        return Log::LogWarning("Warning: Audio clip not assigned.");
    // Settled before any delay. With a sound volume of 0.5, asking for 0 gives 0.5; asking for 0.4
    // gives 0.4 in the plain manager and 0.5 * 0.4 = 0.2 in AudioManager.
    const float playVolume = volume == 0 ? volumeSound : effectVolume(volume);
    if (delay > 0)
        routineOwner.StartRoutine(playLater(clip, delay, randomPitchVariation, playVolume));
    else
        play(*clip, randomPitchVariation, playVolume);
}

Routine AudioPlayback::playLater(const AudioClip* clip, float delay, float randomPitchVariation, float volume) {
    co_await Wait(delay);
    play(*clip, randomPitchVariation, volume);
}

void AudioPlayback::play(const AudioClip& clip, float randomPitchVariation, float volume) {
    // Pitch belongs to a whole source, so varied effects have their own and plain ones keep
    // theirs. A variation of 0.1 draws a pitch between 0.9 and 1.1.
    if (randomPitchVariation == 0)
        return Source->PlayOneShot(clip, volume);
    SourceRandomPitch->Pitch = RandomNumberManager::RangeFloat(1 - randomPitchVariation, 1 + randomPitchVariation);
    SourceRandomPitch->PlayOneShot(clip, volume);
}

void AudioPlayback::PlayMusic(const AudioClip* clip) {
    // Returns before anything is touched, so music that is already playing goes on.
    if (!clip)
        return Log::LogWarning("Warning PlayMusic: Audio clip not assigned.");
    musicFade.Kill();
    // A stop still pending from a fade-out would otherwise cut off the new clip.
    musicStop.Stop();
    // An interrupted fade may have left the source anywhere between 0 and the full music volume.
    SourceMusic->Volume = volumeMusic;
    SourceMusic->Clip = clip;
    SourceMusic->Play();
}

void AudioPlayback::StopMusic() {
    SourceMusic->Stop();
}

} // namespace Ravelnor::Utilities
