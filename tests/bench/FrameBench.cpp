/*
 * Times the frame of a busy scene, update and draw list together, with and without a load of idle
 * objects. Each round times the bare scene, adds the load, times it again and destroys the load,
 * so the two times compared lie close together. The medians over the rounds are reported.
 */
#include "bench/Figures.h"
#include "engine/canvas/Label.h"
#include "engine/core/Format.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "support/GameTest.h"

namespace Ravelnor::Bench {
namespace {

constexpr int FramesPerRound = 60;
constexpr int Rounds = 40;

class Sleeper : public Component {
public:
    Routine Sleep(double seconds) { co_await Wait(seconds); }
};

class FrameBench : public GameTest {
protected:
    void SetUp() override {
        Stage().Load("BusyFrame");
        sprites = Stage().Find("Sprites")->GetAllInChildren<SpriteRenderer>();
        labels = Stage().Find("Canvas")->GetAllInChildren<Label>();
        // The report's text names these counts, so a scene with others must not be measured. A
        // fatal failure in SetUp keeps the test's body from running.
        ASSERT_EQ(Stage().Find("Figures")->GetAllInChildren<SkeletonAnimation>().size(), 20u);
        ASSERT_EQ(sprites.size(), 200u);
        ASSERT_EQ(labels.size(), 100u);
    }

    /// As in play, every sprite moves and a number changes.
    void playFrame() {
        const auto frame = static_cast<int>(Game().Timing().Frame);
        for (const Ref<SpriteRenderer>& sprite : sprites)
            sprite->Owner().SetLocalRotation(static_cast<float>(frame % 360));
        // One label changes each frame, in turn: with 100 labels, frame 250 writes "Level 50" to
        // the one at index 50.
        At(labels, frame % Count(labels))->SetText(Format("Level <b>{}</b>: <#e0b04a>12.5K</color>", frame % 100));
        Frame();
        DrawFrame(picture);
    }

    double millisecondsAFrame() {
        const auto playRound = [this] {
            for (int frame = 0; frame < FramesPerRound; ++frame)
                playFrame();
        };
        return CpuMilliseconds(playRound) / FramesPerRound;
    }

    /// Half of the inactive objects are in the world and half on the canvas.
    std::vector<Ref<SceneObject>> addIdleLoad() {
        SceneObject& world = Stage().Create("Idle");
        SceneObject& canvas = Stage().Find("Canvas")->AddChild("Idle");
        // Each pass adds two objects, which makes 5,000. playFrame does not touch them, since its
        // sprites and labels were gathered in SetUp.
        for (int i = 0; i < 2500; ++i) {
            sprites.front()->Owner().Clone(&world).SetActive(false);
            labels.front()->Owner().Clone(&canvas).SetActive(false);
        }
        for (int i = 0; i < 1000; ++i) {
            Sleeper& sleeper = world.AddChild("Sleeper").Add<Sleeper>();
            // Waits of an hour and more keep the routines pending while the frames are timed.
            sleeper.StartRoutine(sleeper.Sleep(3600 + i));
        }
        // Everything added hangs under one of these two, so they stand for the whole load when the
        // caller destroys it.
        return {world, canvas};
    }

    std::vector<Ref<SpriteRenderer>> sprites;
    std::vector<Ref<Label>> labels;
    DrawList picture;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    // For an even count this is the upper of the two middle values: with 40 rounds, the 21st.
    return values[values.size() / 2];
}

TEST_F(FrameBench, BusyFrame) {
    // The two cases take turns, so that a change in the machine's speed touches both alike.
    std::vector<double> plain, added;
    for (int round = 0; round < Rounds; ++round) {
        // Played outside the timing, so that the first frame after a change of load does not
        // count.
        playFrame();
        plain.push_back(millisecondsAFrame());
        const std::vector<Ref<SceneObject>> load = addIdleLoad();
        playFrame();
        // Set against the same round's bare time: 0.50 ms and then 0.54 ms give 0.08, which is
        // reported as 8%.
        added.push_back(millisecondsAFrame() / plain.back() - 1);
        for (const Ref<SceneObject>& part : load)
            part->Destroy();
    }
    Report("frame of 20 skeletons, 200 sprites, 100 labels: update and draw list", median(plain), 1, "ms");
    // The picture still holds the last frame drawn, which was played with the idle load in the
    // scene.
    Report("  draw calls", Count(picture.Batches()), 30, "");
    Report("  added by 5,000 inactive objects and 1,000 waiting routines", 100 * median(added), 10, "%");
}

} // namespace
} // namespace Ravelnor::Bench
