#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

namespace Ravelnor::Engine {

/// Plays one main clip, looping or not, and layers any number of one-shots over it.
///
/// A change of Volume reaches everything that the source is playing. A change of Pitch reaches the main clip, while a
/// one-shot keeps the pitch that it started with. Deactivating the source silences it.
///
/// A clip whose part of the pack has not come yet is not played; a looping main clip starts once it comes.
class AudioSource : public Component {
public:
    const AudioClip* Clip = nullptr;
    bool Loop = false;
    float Volume = 1;
    float Pitch = 1;

    AudioSource() { EnableUpdates(); }

    void Describe(Fields& fields) override;

    /// Starts the main clip from its beginning.
    void Play();
    void PlayOneShot(const AudioClip& clip, float volumeFactor = 1);

    /// Stops the main clip and the one-shots.
    void Stop();

    /// Whether the main clip is playing.
    bool IsPlaying() const;

protected:
    void OnUpdate() override;
    void OnDeactivated() override { Stop(); }

private:
    struct Sound {
        AudioDevice::Voice Voice;
        float VolumeFactor;
        float Pitch;
        double SecondsLeft; ///< of the clip, at its own speed; infinite for a loop
        bool IsMain;
    };

    void start(const AudioClip& clip, float volumeFactor, bool isMain);
    void stop(bool oneShotsToo);

    std::vector<Sound> sounds;
    const AudioClip* waitingLoop = nullptr;
};

} // namespace Ravelnor::Engine
