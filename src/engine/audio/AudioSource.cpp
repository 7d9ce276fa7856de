/*
 * Keeps a list of the sounds a source has started and counts down their remaining seconds itself,
 * since the device does not report when a voice ends. Play, PlayOneShot and a loop whose data has
 * arrived all go through start; OnUpdate passes on volume and pitch and drops what has run out.
 */
#include "engine/audio/AudioSource.h"

#include "engine/core/Runtime.h"
#include "engine/scene/Fields.h"

#include <utility>

namespace Ravelnor::Engine {

namespace {

class NoAudioDevice : public AudioDevice {
    // The source still records and counts down the sound, so IsPlaying gives the same answers
    // without a device.
    Voice Play(const AudioClip&, float, float, bool) override { return 0; }
    void Adjust(Voice, float, float) override {}
    void Stop(Voice) override {}
};

/// Finds the host's device, and gives it its turn in each frame.
class Speakers : public System {
public:
    AudioDevice& Device() {
        AudioDevice* provided = Runtime::Current().Find<AudioDevice>();
        return provided ? *provided : silence;
    }

    void Run(Phase phase) override {
        if (phase == Phase::Animation)
            Device().Update();
    }

private:
    NoAudioDevice silence;
};

AudioDevice& device() {
    return Runtime::Current().Use<Speakers>().Device();
}

} // namespace

void AudioSource::Describe(Fields& fields) {
    fields("clip", Clip)("loop", Loop)("volume", Volume)("pitch", Pitch);
}

void AudioSource::Play() {
    // Ends the previous main clip and forgets a waiting loop, but lets one-shots ring on.
    stop(false);
    if (Clip)
        start(*Clip, 1, true);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeFactor) {
    start(clip, volumeFactor, false);
}

void AudioSource::Stop() {
    stop(true);
}

bool AudioSource::IsPlaying() const {
    return std::any_of(sounds.begin(), sounds.end(), [](const Sound& sound) { return sound.IsMain; });
}

void AudioSource::OnUpdate() {
    // Cleared before starting, or each later update would start the loop once more.
    if (waitingLoop && waitingLoop->IsIn())
        start(*std::exchange(waitingLoop, nullptr), 1, true);
    for (Sound& sound : sounds) {
        // The step that has passed was played at the old pitch, so it is counted before the new
        // one is taken over. A clip of 3 seconds at pitch 1.5 is dropped after 2 seconds. A loop's
        // infinity never shrinks.
        sound.SecondsLeft -= Runtime::Current().Timing().Step * sound.Pitch;
        if (sound.IsMain)
            sound.Pitch = Pitch;
        device().Adjust(sound.Voice, Volume * sound.VolumeFactor, sound.Pitch);
    }
    std::erase_if(sounds, [](const Sound& sound) { return sound.SecondsLeft <= 0; });
}

void AudioSource::start(const AudioClip& clip, float volumeFactor, bool isMain) {
    const bool loop = isMain && Loop;
    if (!IsActive())
        return;
    // A sound that comes late would be out of place, so only a loop is remembered.
    if (!clip.IsIn()) {
        if (loop)
            waitingLoop = &clip;
        return;
    }
    const double seconds = loop ? std::numeric_limits<double>::infinity() : clip.Seconds;
    sounds.push_back({device().Play(clip, Volume * volumeFactor, Pitch, loop), volumeFactor, Pitch, seconds, isMain});
}

void AudioSource::stop(bool oneShotsToo) {
    waitingLoop = nullptr;
    std::erase_if(sounds, [oneShotsToo](const Sound& sound) {
        const bool ends = sound.IsMain || oneShotsToo;
        if (ends)
            device().Stop(sound.Voice);
        return ends;
    });
}

} // namespace Ravelnor::Engine
