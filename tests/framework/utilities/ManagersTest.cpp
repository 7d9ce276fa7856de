/*
 * Drives small game managers through simulated time and compares what they did with exact values
 * or event strings. The fixtures build their managers on a test stage, with settings, random draws
 * and outside services replaced by ones the tests control. Play and Frame move time on, so delays,
 * fades and polls are checked just before and just after they fall due. A Restart between two
 * managers shows what is kept in settings and what dies with the object.
 */
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/scene/Lease.h"
#include "framework/utilities/AdManager.h"
#include "framework/utilities/AudioManager.h"
#include "framework/utilities/EventExtensions.h"
#include "framework/utilities/MonoFactoryManager.h"
#include "framework/utilities/NotificationsManager.h"
#include "framework/utilities/PlatformUtility.h"
#include "framework/utilities/RandomNumberManager.h"
#include "framework/utilities/ScreenUtility.h"
#include "services/PortalPage.h"
#include "services/local/LocalAds.h"
#include "services/local/LocalNotifications.h"
#include "services/local/Network.h"
#include "support/GameTest.h"

namespace Ravelnor::Utilities {
namespace {

using ManagersTest = GameTest;

// Inits doubles as a code: Init adds 1 if Instance() already gives this object and 100 if not, so
// a value of 1 proves a single call made after registration.
struct Keeper : MonoSingleton<Keeper> {
    int Inits = 0;
    void Init() override { Inits += Instance().Get() == this ? 1 : 100; }
};

// Asks for the singleton during its own creation. The test adds it ahead of both Keepers, so the
// request comes before their turn.
struct EarlyCaller : Component {
    int InitsSeen = 0;
    void OnCreated() override { InitsSeen = Keeper::Instance()->Inits; }
};

TEST_F(ManagersTest, TheFirstSingletonIsInitialisedOnceEvenWhenAskedForEarly) {
    // With no Keeper on the stage Instance() is empty, and the question leaves a warning.
    EXPECT_FALSE(Keeper::Instance());
    EXPECT_EQ(Warnings.size(), 1u);

    // The group stays inactive while it is filled, so creation starts with all three children in
    // place.
    SceneObject& group = Stage().Create("Managers", false);
    auto& caller = group.AddChild("Caller").Add<EarlyCaller>();
    auto& keeper = group.AddChild("Keeper").Add<Keeper>();
    auto& spare = group.AddChild("Spare").Add<Keeper>();
    group.SetActive(true);
    // Reading 1 here means Init had already run when the early request was answered; the spare
    // Keeper, second in order, stays at 0.
    EXPECT_EQ(caller.InitsSeen, 1);
    EXPECT_EQ(keeper.Inits, 1);
    EXPECT_EQ(spare.Inits, 0);

    Event<int, bool> bell;
    bell.Add(keeper, [](int, bool) {});
    // The listed text ends in the owner's type and the event's argument types, without spaces.
    EXPECT_TRUE(EventExtensions::GetMethodList(bell).at(0).ends_with("Keeper(int,bool)"));
}

TEST_F(ManagersTest, ScreenShapes) {
    using enum ScreenUtility::AspectRatio;
    // Shapes go by width over height. At a height of 1000, widths of 535 and 545 lie on two sides
    // of a limit: 0.535 is still Narrow, 0.545 is Unknown.
    const std::pair<Screen, ScreenUtility::AspectRatio> cases[] = {
        {{1080, 1920}, Ratio_9_16}, {{1125, 2436}, Ratio_18_39}, {{1080, 2040}, Ratio_9_19}, {{474, 1000}, Ratio_18_37},
        {{513, 1000}, Ratio_9_18},  {{535, 1000}, Narrow},       {{545, 1000}, Unknown},     {{2048, 1536}, Ratio_4_3},
    };
    for (const auto& [screen, shape] : cases) {
        Game().GetHost().Display = screen;
        EXPECT_EQ(ScreenUtility::GetAspectRatio(), shape) << screen.Width;
    }
}

TEST_F(ManagersTest, ChooseGivesTheEntrysValue) {
    // The results fit a running sum of the entries set against the unscaled draw: 0.5 passes 0.3
    // and stops at 0.3 + 0.7, 0.2 stops at 0.3, and 0.3 passes the lone 0.25, which leaves 0. The
    // draw of 0.9 skips the zero entry and gives 7.
    Random::Current().Script({0.5f, 0.2f, 0.3f, 0.9f});
    EXPECT_EQ(RandomNumberManager::Choose({0.3, 0.7}), 0.7);
    EXPECT_EQ(RandomNumberManager::Choose({0.3, 0.7}), 0.3);
    EXPECT_EQ(RandomNumberManager::Choose({0.25}), 0);
    EXPECT_EQ(RandomNumberManager::Choose(std::vector{0, 7, 3}), 7);
}

struct Spark : Component {};

class PoolTest : public GameTest {
protected:
    // A copy taken with the default expires is not removed by the sweep, as the last pool test
    // relies on.
    Spark& take(std::string_view name = "", DateTime expires = {}) {
        return factory.Clone(original, name, nullptr, true, true, "Sparks", expires);
    }
    void giveBack(Spark& spark, float delay = 0) { factory.Destroy(spark, delay, "Sparks"); }

    Spark& original = Make<Spark>("Spark");
    MonoFactoryManager& factory =
        Stage().Create("Managers").AddChild("Factory").Add<MonoFactoryManager>([](auto& made) {
            // Pools is filled in the set-up callback, so the factory already has its pools when it
            // is created.
            made.Pools = {{"Sparks", 1}, {"Unused", 0}};
        });
};

TEST_F(PoolTest, ReusesOnlyAFreeCopyOfTheSameName) {
    int raised = 0;
    factory.OnRemoveFromPool.Add(factory, [&] { ++raised; });
    Spark& first = take();
    Spark& blue = take("Blue");
    // The lease covers one issue of the copy, not the object: it turns false on return although
    // the Spark lives on in the pool.
    const Lease<Spark> lease(first);
    giveBack(blue);
    giveBack(first);
    // Returning a copy that is already free does nothing, so the count ends at 2 and not 3.
    giveBack(first);
    EXPECT_EQ(raised, 2);
    EXPECT_FALSE(lease);
    EXPECT_FALSE(first.IsActive());
    // Free copies are parked, inactive, under the factory's own object.
    EXPECT_EQ(first.Owner().Parent(), &factory.Owner());

    EXPECT_EQ(&take(), &first);
    EXPECT_TRUE(first.IsActive());
    // Blue is free at this point, but its name differs from the one asked for, so another copy is
    // handed out and blue waits for the call that names it.
    EXPECT_NE(&take(), &blue);
    EXPECT_EQ(&take("Blue"), &blue);
    EXPECT_THROW(factory.Clone(original, "", nullptr, "Unused"), std::out_of_range);
}

TEST_F(PoolTest, DelaysAndPlainCopies) {
    // Cloned outside the pool, this copy is really destroyed on return; the Ref shows that by
    // turning empty.
    const Ref<Spark> plain = factory.Clone(original, nullptr, true, false, "Sparks");
    Spark& pooled = take();
    Spark& reissued = take();
    giveBack(*plain, 1);
    giveBack(pooled, 1);
    giveBack(reissued, 1);
    // An immediate return overtakes the pending one, and the copy is issued again at once. The old
    // delay must not take it away from its new user.
    giveBack(reissued);
    ASSERT_EQ(&take(), &reissued);
    Play(0.9);
    EXPECT_TRUE(plain && pooled.IsActive());
    // 0.9 + 0.2 = 1.1 passes the delay of 1: the plain copy is gone, the pooled one only inactive.
    Play(0.2);
    EXPECT_FALSE(plain || pooled.IsActive());
    EXPECT_TRUE(reissued.IsActive());
}

TEST_F(PoolTest, HandlersMayUseThePool) {
    Spark& first = take();
    // Runs in the middle of a return. The nested giveBack must be ignored or it would recurse
    // without end, and the twenty takes make the pool grow meanwhile. None may receive first,
    // which becomes free only after its handlers have finished.
    factory.OnRemoveFromPool.Add(factory, [&] {
        giveBack(first);
        for (int i = 0; i < 20; ++i)
            EXPECT_NE(&take(), &first);
    });
    giveBack(first);
    EXPECT_EQ(&take(), &first);
}

TEST_F(PoolTest, TheSweepDestroysOnlyFreeExpiredCopies) {
    const DateTime soon = Calendar.Now.AddSeconds(30);
    // Each copy differs in one condition: expired will be free and past its time, inUse past its
    // time but still out, lasting free but without an expiry.
    const Ref<Spark> expired = take("", soon), inUse = take("", soon), lasting = take();
    giveBack(*expired);
    giveBack(*lasting);
    Frame(91);
    EXPECT_FALSE(expired);
    EXPECT_TRUE(inUse && lasting);

    // After the sweep the pool must still issue, take back and reissue copies.
    Spark& refill = take();
    giveBack(refill);
    EXPECT_EQ(&take(), &refill);
}

class AudioManagerTest : public GameTest {
protected:
    // The sources are wired in the set-up callback, before the manager is created. Tests call this
    // again after a Restart to get a new manager over the same settings.
    AudioManager& boot() {
        return Stage().Create("Audio").Add<AudioManager>([this](AudioManager& made) {
            made.Source = Make<AudioSource>();
            made.SourceRandomPitch = Make<AudioSource>();
            made.SourceMusic = Make<AudioSource>();
            made.SourceMusic->Loop = true;
        });
    }
    const AudioClip* clip = &Assets::Current().Get<AudioClip>(Assets::Current().Names("clip").at(0));
};

TEST_F(AudioManagerTest, VolumesSurviveMutingAndARestart) {
    boot().SetVolumeSound(0.5f);
    Restart();
    AudioManager& audio = boot();
    // The stored 0.5 leaves the default at 1; it shows up as the source's volume after unmuting.
    EXPECT_EQ(audio.DefaultVolumeSound, 1);
    audio.PlayMusic(clip, true, 1);
    // Muting falls into the fade-in of the music. Volumes are not negative, so a sum of 0 means
    // both sources are silent and the fade has not lifted the music.
    audio.Mute(true);
    Play(0.5);
    EXPECT_EQ(audio.Source->Volume + audio.SourceMusic->Volume, 0);
    audio.Mute(false);
    EXPECT_EQ(audio.Source->Volume, 0.5f);
}

TEST_F(AudioManagerTest, AnEffectIsDelayedPitchedOrDropped) {
    AudioManager& audio = boot();
    // A draw of 0 picks the low end of the pitch range, 1 - 0.25 = 0.75, set only when the delay
    // of 1 has passed.
    Random::Current().Script({0});
    audio.PlayClip(AudioClipInfo{clip, 0.25f, 1});
    Play(0.9);
    EXPECT_EQ(audio.SourceRandomPitch->Pitch, 1);
    Play(0.2);
    EXPECT_EQ(audio.SourceRandomPitch->Pitch, 0.75f);

    audio.PlayClip(nullptr);
    // At volume 0 the request is dropped before the missing clip matters, so the two null calls
    // leave one warning.
    audio.SetVolumeSound(0);
    audio.PlayClip(nullptr);
    EXPECT_EQ(Warnings.size(), 1u);
}

TEST_F(AudioManagerTest, NewMusicOutlastsTheFadeOfTheOld) {
    AudioManager& audio = boot();
    // This fade would end at 1.0, while the new music begins at 0.4. Left running, it would
    // silence or stop the new music, so PlayMusic has to replace it.
    audio.StopMusic(true, 1);
    Play(0.4);
    audio.PlayMusic(clip, true, 1);
    EXPECT_EQ(audio.SourceMusic->Volume, 0);
    Play(2);
    EXPECT_TRUE(audio.SourceMusic->IsPlaying());
    EXPECT_EQ(audio.SourceMusic->Volume, 1);
    audio.StopMusic(true, 1);
    Play(1.1);
    EXPECT_FALSE(audio.SourceMusic->IsPlaying());
}

TEST_F(AudioManagerTest, MusicThatComesLateFadesInWhenItBegins) {
    AudioManager& audio = boot();
    PackPart part{.Name = "music"};
    AudioClip late = *clip;
    // The clip counts as not yet loaded until part.In is set.
    late.LaterPart = &part;
    audio.PlayMusic(&late, true, 1);
    Play(2);
    EXPECT_FALSE(audio.SourceMusic->IsPlaying());
    part.In = true;
    Play(0.1);
    EXPECT_TRUE(audio.SourceMusic->IsPlaying());
    // A low volume shows that the fade of 1 is counted from the real beginning, not from the
    // request more than 2 earlier.
    EXPECT_LT(audio.SourceMusic->Volume, 0.2f);
    Play(1);
    EXPECT_EQ(audio.SourceMusic->Volume, 1);
    // late and part are locals, so the music is stopped before they go out of scope.
    audio.StopMusic(false, 0);
}

class AdTest : public GameTest {
protected:
    // The platform is chosen before the manager exists, so it is created under that platform. A
    // finished video appears in events as its placement, here "shards", and the one-time callback
    // as "reward".
    void boot(GamePlatform platform) {
        PlatformUtility::OverridePlatform() = platform;
        ads = Make<AdManager>();
        ads->OnAdsAvailable.Add(*ads, [this] { events += "available "; });
        ads->OnWatchedStarted.Add(*ads, [this] { events += "started "; });
        ads->OnWatchedSuccess.Add(*ads, [this](const std::string& placement) { events += placement + " "; });
        ads->OnWatchedFailure.Add(*ads, [this] { events += "failure "; });
        ads->OnWatchedEnded.Add(*ads, [this] { events += "ended "; });
        ads->OnWatchedSuccessCallback = [this] { events += "reward "; };
        Play(0.1);
    }
    // Closing after 1 cuts the video short, while 6 lets it finish. The time scale is read while
    // the ad is open and must be back at 1 afterwards; the events are handed over and emptied for
    // the next call.
    std::string watchFor(double seconds) {
        ads->ShowRewardVideo("shards");
        Play(seconds);
        scaleMeanwhile = Time::Scale();
        service.Close();
        Play(0.1);
        EXPECT_EQ(Time::Scale(), 1);
        return std::exchange(events, {});
    }

    Services::LocalAds& service = Game().Use<Services::LocalAds>();
    Ref<AdManager> ads;
    std::string events;
    float scaleMeanwhile = 1;
};

TEST_F(AdTest, EveryVideoOnAPhoneEndsAndOnlyAFinishedOnePaysOnce) {
    boot(GamePlatform::Android);
    EXPECT_EQ(watchFor(1), "started ended ");
    EXPECT_EQ(scaleMeanwhile, 0);
    service.ContentIsVideo = false;
    EXPECT_EQ(watchFor(6), "started ended ");
    service.ContentIsVideo = true;
    Services::Network::Current().Fail(Services::Request::ShowAd);
    EXPECT_EQ(watchFor(6), "started ended ");
    Services::Network::Current().Restore();
    // The callback outlived three unpaid attempts and is used up here; the next finished video
    // still reports its placement but gives no reward.
    EXPECT_EQ(watchFor(6), "started shards ended reward ");
    EXPECT_EQ(watchFor(6), "started shards ended ");
}

TEST_F(AdTest, OnePollFindsALateAd) {
    boot(GamePlatform::IOS);
    service.HasContent = false;
    EXPECT_FALSE(ads->AdIsAvailable("offline"));
    EXPECT_EQ(watchFor(1.4), "");
    service.HasContent = true;
    // Since the first question 1.4 + 0.1 + 1.4 = 2.9 have passed, and the poll has not looked
    // again yet. Asking and trying to show share one poll, hence a single "available".
    Play(1.4);
    EXPECT_EQ(events, "");
    Play(2);
    EXPECT_EQ(events, "available ");
    EXPECT_FALSE(ads->IsPolling);
}

TEST_F(AdTest, InTheBrowserThePageDecides) {
    boot(GamePlatform::Brastovane);
    Services::PortalPage::Current().Receive("SetAdsAvailableString", "yes");
    Play(0.1);
    // The local service has content, yet nothing is shown: "yes" does not count as true, whereas "
    // TRUE " does, whatever its case and spaces.
    EXPECT_EQ(watchFor(6), "");
    Services::PortalPage::Current().Receive("SetAdsAvailableString", " TRUE ");
    Play(0.1);
    // Unlike on a phone, a video cut short reports a failure here, and the game's time is not
    // stopped.
    EXPECT_EQ(watchFor(1), "available started failure ended ");
    EXPECT_EQ(scaleMeanwhile, 1);
    EXPECT_EQ(watchFor(6), "started shards ended reward ");
}

TEST_F(ManagersTest, RemindersAreCancelledInALaterRun) {
    using Services::LocalNotifications;
    // A stored value that is neither true nor false leaves reminders enabled.
    Settings.SetString("noteman_enabled", "perhaps");
    auto& reminders = Make<NotificationsManager>();
    for (int i = 0; i < 4; ++i)
        reminders.ScheduleNotifcation("Chest", "Come back", Time::LocalNow().AddSeconds(90.9));
    // Ids start at 1, so the fourth reminder is 4. From 10:00:00, 90.9 seconds give 10:01:30, the
    // fraction being cut off.
    EXPECT_EQ(LocalNotifications::Scheduled().at(4), R"(2026-03-03T10:01:30Z "Chest","Come back")");
    EXPECT_EQ(Settings.GetInt("noteman_note3"), 3);

    Restart();
    // The manager that scheduled the reminders is gone; the new one can cancel them only through
    // the ids kept in settings, whose slots it resets to 0.
    Make<NotificationsManager>().SetEnabled(false);
    EXPECT_EQ(Settings.GetInt("noteman_note3"), 0);
    Restart();
    // Being disabled is itself kept over a restart, so this call schedules nothing.
    Make<NotificationsManager>().ScheduleNotifcation("Chest", "Come back", Time::LocalNow());
    EXPECT_TRUE(LocalNotifications::Scheduled().empty());
}

} // namespace
} // namespace Ravelnor::Utilities
