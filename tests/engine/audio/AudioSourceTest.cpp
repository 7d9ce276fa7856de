/*
 * Checks what an AudioSource asks of its device when loops, one-shots, volume, pitch and activity
 * change. Recorder stands in for the device and keeps the voices that are sounding, so a test can
 * compare the whole set at once.
 */
#include "support/GameTest.h"

#include "engine/audio/AudioSource.h"

namespace Ravelnor {
namespace {

struct Recorder : AudioDevice {
    using Level = std::pair<float, float>; // volume and pitch
    // Voices count up from 1 and are not used again, so a number tells which call started it.
    std::map<Voice, Level> Playing;
    Voice Last = 0;

    Voice Play(const AudioClip&, float volume, float pitch, bool) override {
        Playing[++Last] = {volume, pitch};
        return Last;
    }
    // at throws for a voice that was stopped or never started, so a late change does not pass
    // unseen.
    void Adjust(Voice voice, float volume, float pitch) override { Playing.at(voice) = {volume, pitch}; }
    void Stop(Voice voice) override { Playing.erase(voice); }
};

using AudioSourceTest = GameTest;

TEST_F(AudioSourceTest, OneShotsLayerOverALoopAndFollowTheVolume) {
    Recorder device;
    Game().Provide<AudioDevice>(device);
    AudioSource& source = Make<AudioSource>();
    source.Clip = &Assets::Current().Get<AudioClip>(Assets::Current().Names(AudioClip::Kind).at(0));
    source.Loop = true;
    source.Play();
    source.Play();
    source.PlayOneShot(*source.Clip, 0.5f);
    source.Volume = 0.5f;
    source.Pitch = 2;
    Frame();
    // The second Play replaced voice 1 with voice 2, and the one-shot is voice 3. Its volume is
    // 0.5 of the source's 0.5, and it keeps a pitch of 1.
    EXPECT_EQ(device.Playing, (decltype(device.Playing){{2, {0.5f, 2}}, {3, {0.25f, 1}}}));

    Play(source.Clip->Seconds + 1);
    EXPECT_TRUE(source.IsPlaying());
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying() || device.Playing.contains(2));

    source.Owner().SetActive(true);
    source.Loop = false;
    source.Play();
    // At twice the pitch the clip lasts half its length: it still plays at 0.4 and is over at 0.6.
    Play(source.Clip->Seconds * 0.4);
    EXPECT_TRUE(source.IsPlaying());
    Play(source.Clip->Seconds * 0.2);
    EXPECT_FALSE(source.IsPlaying()) << "it ends sooner at twice the pitch";
}

} // namespace
} // namespace Ravelnor
