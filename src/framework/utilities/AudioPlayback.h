#pragma once

#include "engine/tween/Tween.h"
#include "framework/utilities/AudioClipInfo.h"

#include <optional>

namespace Ravelnor::Engine {
class AudioSource;
}

namespace Ravelnor::Utilities {

/// What every audio manager does: it plays effects and music through three sources, keeps the two volumes in the stored
/// settings, and can mute everything at once.
class AudioPlayback {
public:
    static constexpr std::string_view KeyVolumeMusic = "__audvm";
    static constexpr std::string_view KeyVolumeSound = "__audvs";

    Ref<AudioSource> Source;
    Ref<AudioSource> SourceRandomPitch;
    Ref<AudioSource> SourceMusic;

    float VolumeSound() const { return volumeSound; }
    float VolumeMusic() const { return volumeMusic; }
    void SetVolumeSound(float volume);
    void SetVolumeMusic(float volume);

    /// Silences the sources, and leaves the volumes as they are.
    void Mute(bool mute);

    /// The delay is in game time. A volume of 0 is the full sound volume.
    void PlayClip(const AudioClip* clip, float delay, float randomPitchVariation, float volume);
    void PlayClip(const AudioClip* clip, float randomPitchVariation = 0) { PlayClip(clip, 0, randomPitchVariation, 0); }
    void PlayClipWithDelay(const AudioClip* clip, float delay) { PlayClip(clip, delay, 0, 0); }
    void PlayClip(const std::optional<AudioClipInfo>& info);

    void PlayMusic(const AudioClip* clip);
    void StopMusic();

protected:
    explicit AudioPlayback(RoutineOwner& manager) : routineOwner(manager) {}
    ~AudioPlayback() = default;

    void describeSources(Fields& fields);
    void readVolumes(float musicFallback, float soundFallback);

    /// What an effect that asks for this volume is played at.
    virtual float effectVolume(float asked) const { return asked; }

    float volumeSound = 1;
    float volumeMusic = 1;

    // Whatever is decided about the music later holds over a fade or a stop that is still under way.
    Tween musicFade;
    RoutineHandle musicStop;

private:
    void play(const AudioClip& clip, float randomPitchVariation, float volume);
    Routine playLater(const AudioClip* clip, float delay, float randomPitchVariation, float volume);

    RoutineOwner& routineOwner;
};

} // namespace Ravelnor::Utilities
