#pragma once

namespace Ravelnor::Engine {

class AudioClip;

/// Where sound comes out. A host provides one to the Runtime; without one the game is silent and otherwise the same.
class AudioDevice {
public:
    /// One playing of a clip. Numbers are not reused, so that of a voice that has ended is harmless.
    using Voice = unsigned;

    virtual ~AudioDevice() = default;

    virtual Voice Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    virtual void Adjust(Voice voice, float volume, float pitch) = 0;
    virtual void Stop(Voice voice) = 0;

    /// Called once a frame.
    virtual void Update() {}

    /// The host holds all sound while the game is in the background.
    virtual void SetSuspended(bool /*suspended*/) {}
};

} // namespace Ravelnor::Engine
