/*
 * Plays clips through OpenAL on a fixed set of channels with one source each. Play claims a
 * channel and gives out a voice number, by which Adjust and Stop find it again; once another sound
 * has the channel, they do nothing. A clip is decoded in portions into a buffer that is kept for
 * later plays. Until the buffer is ready the channel stays Pending, and each Update carries on.
 */
#include "engine/devices/OpenAlDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/devices/VorbisDecoder.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <array>
#include <map>

namespace Ravelnor::Engine {

namespace {

constexpr std::size_t ChannelCount = 24;

/// More than any effect lasts, so those start at once; music takes some frames instead of stalling one.
constexpr int SecondsDecodedPerFrame = 4;

using DeviceCall = void (*)(ALCdevice*);

/// One of the calls that stop and start the whole device, where it has them: a paused device does no work at all,
/// where the browser's would otherwise keep feeding silence.
DeviceCall deviceCall(ALCdevice* device, const char* name) {
    if (!alcIsExtensionPresent(device, "ALC_SOFT_pause_device"))
        return nullptr;
    return reinterpret_cast<DeviceCall>(alcGetProcAddress(device, name));
}

class OpenAlDevice : public AudioDevice {
public:
    OpenAlDevice(ALCdevice* opened, ALCcontext* made)
        : device(opened), context(made), pauseDevice(deviceCall(opened, "alcDevicePauseSOFT")),
          resumeDevice(deviceCall(opened, "alcDeviceResumeSOFT")) {
        alcMakeContextCurrent(context);
        for (Channel& channel : channels)
            alGenSources(1, &channel.Source);
    }

    ~OpenAlDevice() override {
        // Sources go first, as OpenAL refuses to delete a buffer that a source still uses. The
        // context must go before its device is closed.
        for (Channel& channel : channels)
            alDeleteSources(1, &channel.Source);
        for (auto& [clip, sound] : sounds)
            if (sound.Buffer)
                alDeleteBuffers(1, &sound.Buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    Voice Play(const AudioClip& clip, float volume, float pitch, bool loop) override {
        // The number returned belongs to no channel, so a later Adjust or Stop has no effect. A
        // loop is accepted and waits as Pending.
        if (isSuspended && !loop)
            return ++lastVoice; // kept for later, they would all sound at once
        Channel& channel = leastMissed();
        alSourceStop(channel.Source);
        alSourcei(channel.Source, AL_LOOPING, loop);
        channel = {channel.Source, ++lastVoice, &clip, loop};
        // Adjust looks the voice up, so the channel must carry its new number by now.
        Adjust(lastVoice, volume, pitch);
        startWhenDecoded(channel);
        return lastVoice;
    }

    void Adjust(Voice voice, float volume, float pitch) override {
        if (Channel* channel = find(voice)) {
            alSourcef(channel->Source, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
            // OpenAL accepts only a pitch above zero.
            alSourcef(channel->Source, AL_PITCH, std::max(pitch, 0.01f));
        }
    }

    void Stop(Voice voice) override {
        if (Channel* channel = find(voice)) {
            // The channel is emptied as well, so a sound that still waits to be decoded does not
            // start later.
            alSourceStop(channel->Source);
            *channel = {channel->Source};
        }
    }

    void Update() override {
        for (Channel& channel : channels)
            if (channel.Pending)
                startWhenDecoded(channel);
    }

    void SetSuspended(bool suspended) override {
        const bool changes = suspended != isSuspended;
        isSuspended = suspended;
        // The device wakes before its sources are played, and below it is paused only after they
        // are. Sources that had ended are neither paused nor restarted.
        if (changes && !suspended && resumeDevice)
            resumeDevice(device);
        for (Channel& channel : channels) {
            if (suspended && stateOf(channel) == AL_PLAYING)
                alSourcePause(channel.Source);
            else if (!suspended && stateOf(channel) == AL_PAUSED)
                alSourcePlay(channel.Source);
        }
        if (changes && suspended && pauseDevice)
            pauseDevice(device);
    }

private:
    struct Channel {
        ALuint Source = 0;
        Voice Playing = 0;
        const AudioClip* Pending = nullptr; ///< waits to be decoded
        bool Loops = false;
    };
    struct Sound {
        ALuint Buffer = 0;
        std::unique_ptr<VorbisDecoder> Decoder;
    };

    static ALint stateOf(const Channel& channel) {
        ALint state = AL_STOPPED;
        alGetSourcei(channel.Source, AL_SOURCE_STATE, &state);
        return state;
    }

    // A channel keeps its number after its sound has ended, until Stop or another Play, so the one
    // found may be silent.
    Channel* find(Voice voice) {
        for (Channel& channel : channels)
            if (channel.Playing == voice)
                return &channel;
        return nullptr;
    }

    /// A silent channel, or else the oldest one-shot's.
    Channel& leastMissed() {
        // A pending channel has a silent source but is taken, and a paused one will go on after
        // the suspension, so neither counts as free.
        for (Channel& channel : channels)
            if (!channel.Pending && stateOf(channel) != AL_PLAYING && stateOf(channel) != AL_PAUSED)
                return channel;
        // False sorts before true, so one-shots are given up before loops, and the lowest number
        // is the oldest. Among a loop 3 and one-shots 7 and 9, it is 7.
        return *std::min_element(channels.begin(), channels.end(), [](const Channel& a, const Channel& b) {
            return std::pair(a.Loops, a.Playing) < std::pair(b.Loops, b.Playing);
        });
    }

    void startWhenDecoded(Channel& channel) {
        // Decoding goes on while suspended; only the start is held back, and a later Update makes
        // up for it.
        const ALuint buffer = decodeMore(*channel.Pending);
        if (!buffer || isSuspended)
            return;
        channel.Pending = nullptr;
        // OpenAL takes a new buffer only on a source that is not playing or paused, which the stop
        // in Play has seen to.
        alSourcei(channel.Source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcePlay(channel.Source);
    }

    /// The clip's buffer, or 0 while there is more to decode.
    ALuint decodeMore(const AudioClip& clip) {
        // Made empty on first use. Channels that wait for the same clip share it, so each of their
        // calls moves the one decoder on.
        Sound& sound = sounds[&clip];
        if (sound.Buffer)
            return sound.Buffer;
        if (!sound.Decoder)
            sound.Decoder = std::make_unique<VorbisDecoder>(clip.Vorbis);
        if (VorbisDecoder& decoder = *sound.Decoder; decoder.Decode(SecondsDecodedPerFrame)) {
            alGenBuffers(1, &sound.Buffer);
            alBufferData(sound.Buffer, decoder.Channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16,
                         decoder.Samples.data(), static_cast<ALsizei>(decoder.Samples.size() * sizeof(short)),
                         decoder.SampleRate);
            // alBufferData has copied the samples, so the decoder and its memory can go.
            sound.Decoder.reset();
        }
        return sound.Buffer;
    }

    ALCdevice* device;
    ALCcontext* context;
    DeviceCall pauseDevice;
    DeviceCall resumeDevice;
    std::array<Channel, ChannelCount> channels;
    // Clips are known by address, here and in Pending, so a clip must stay where it is while this
    // device may use it.
    std::map<const AudioClip*, Sound> sounds;
    Voice lastVoice = 0;
    bool isSuspended = false;
};

} // namespace

// Null when there is no device or it gives no context, so the caller must be ready to go without
// sound. Otherwise the result owns both and closes them.
std::unique_ptr<AudioDevice> OpenAudioDevice() {
    ALCdevice* device = alcOpenDevice(nullptr);
    if (!device)
        return nullptr;
    if (ALCcontext* context = alcCreateContext(device, nullptr))
        return std::make_unique<OpenAlDevice>(device, context);
    alcCloseDevice(device);
    return nullptr;
}

} // namespace Ravelnor::Engine
