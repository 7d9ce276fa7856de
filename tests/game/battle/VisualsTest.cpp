/*
 * Checks the timing of the energy bar, the life cycle of a pooled spell effect and the fallback
 * for a battle slot without a marker. The fixture builds the few scene objects that each component
 * needs and links them by hand. Time passes only through Play, so each check depends on the
 * seconds played before it.
 */
#include "engine/canvas/Image.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/tween/Tweens.h"
#include "game/battle/party/BattleSlot.h"
#include "game/battle/visuals/RenderManager.h"
#include "game/battle/visuals/SpellEffect.h"
#include "game/battle/visuals/UIEnergyBar.h"
#include "support/GameTest.h"

namespace Ravelnor::CurrentGame {
namespace {

class VisualsTest : public GameTest {
protected:
    UIEnergyBar& NewBar() {
        SceneObject& object = Stage().Create("Bar");
        Image& back = object.AddChild("Back").Add<Image>();
        Image& fill = object.AddChild("Fill").Add<Image>();
        return object.Add<UIEnergyBar>([&](UIEnergyBar& bar) {
            bar.Bar = back;
            bar.Fill = fill;
        });
    }

    /// A projectile, 10 units a second, and its two anchors 5 apart.
    SpellEffect& NewArrow() {
        SceneObject& object = Stage().Create("Arrow");
        SpriteRenderer& sprite = object.AddChild("Sprite").Add<SpriteRenderer>();
        SpellEffect& arrow = object.Add<SpellEffect>([&](SpellEffect& effect) {
            effect.SpriteRenderer = sprite;
            effect.MoveSpeed = 10;
        });
        Flight.TransformCast = Stage().Create("Archer");
        Flight.TransformHit = Stage().Create("Target");
        // The distance is 4 - (-1) = 5 units, which takes 0.5 seconds at a speed of 10. The flight
        // goes to the right, so a sprite drawn pointing left has to turn by 180 degrees.
        Flight.TransformCast->SetPosition({-1, 1});
        Flight.TransformHit->SetPosition({4, 1});
        return arrow;
    }

    SpellEffectTargetInfo Flight;
};

TEST_F(VisualsTest, ABarHidesAfterItsLatestChangeAndTheFractionItShowsChangesNothing) {
    UIEnergyBar& bar = NewBar();
    bar.Change(1, 0, 0, false);
    bar.Change(0.5, 0.1f, 2, true);
    EXPECT_TRUE(bar.IsVisible);
    Play(1);
    // The same fraction again, one second in. The delay still runs from the first call, so the bar
    // is gone at 2.1 seconds; had it restarted, the bar would stay until about 3.
    bar.Change(0.5, 0.1f, 2, true);
    Play(1.1);
    EXPECT_FALSE(bar.IsVisible) << "the repeat must not keep the bar up";

    bar.Change(0.3, 0.1f, 2, true);
    Play(1);
    bar.Change(0.2, 0.1f, 2, true);
    // That is 2.5 seconds after the change to 0.3 but 1.5 after the one to 0.2, so the first delay
    // must have been dropped. Another 0.6 seconds takes the second one past its end.
    Play(1.5);
    EXPECT_TRUE(bar.IsVisible) << "only the latest change's delay counts";
    Play(0.6);
    EXPECT_FALSE(bar.IsVisible);

    // A fraction above 1 is cut to 1, and the fill's scale follows it.
    bar.Change(1.5, 0.1f, 0, true);
    EXPECT_EQ(bar.FillPercentage(), 1);
    Play(0.2);
    EXPECT_FLOAT_EQ(bar.Fill->Owner().LocalScale().X, 1);
    EXPECT_TRUE(bar.IsVisible) << "without a delay it stays up";
    bar.Change(0.4, 0.1f, 2, false);
    EXPECT_FALSE(bar.IsVisible);
    EXPECT_FLOAT_EQ(bar.Fill->Owner().LocalScale().X, 0.4f);
}

TEST_F(VisualsTest, AnEffectBackInItsPoolIsAsAuthoredAndItsOldFlightNeverEnds) {
    SpellEffect& arrow = NewArrow();
    SceneObject& sprite = arrow.SpriteRenderer->Owner();
    arrow.Initialize();
    // Kill and the return to the pool stop the tweens of a clone; the last part of the test clears
    // this flag to show the difference.
    arrow.IsCloned = true;
    EXPECT_FLOAT_EQ(arrow.GetAnimationDuration(Flight), 0.5f);

    int firstEnds = 0;
    arrow.OnComplete.Add(arrow, [&](SpellEffect&) { ++firstEnds; });
    RoutineOwner& launcher = Make<RenderManager>();
    // The routine is started on the launcher and not on the arrow, so the arrow's return to the
    // pool has to be noticed by the flight itself.
    launcher.StartRoutine(arrow.Play(Flight, nullptr, false));
    Play(0.2);
    ASSERT_TRUE(Tweens::IsTweening(sprite));
    EXPECT_FLOAT_EQ(sprite.LocalRotation(), 180) << "it faces its way, drawn pointing left";

    // Handed back in mid-flight, then out again for another use before the first flight was due.
    arrow.Owner().EndUse();
    arrow.Deinitialize();
    EXPECT_FALSE(Tweens::IsTweening(sprite));
    EXPECT_FLOAT_EQ(sprite.LocalRotation(), 0);
    arrow.Initialize();
    int secondEnds = 0;
    arrow.OnComplete.Add(arrow, [&](SpellEffect&) { ++secondEnds; });
    // One second is well past the 0.5 that the old flight needed. Neither handler may be called:
    // the first belongs to a use that is over, the second to one that has not been played.
    Play(1);
    EXPECT_EQ(firstEnds + secondEnds, 0);

    arrow.Kill();
    arrow.IsCloned = false;
    arrow.Owner().EndUse();
    arrow.Deinitialize();
    arrow.Initialize();
    launcher.StartRoutine(arrow.Play(Flight, nullptr, true));
    Play(0.1);
    arrow.Kill();
    EXPECT_TRUE(Tweens::IsTweening(sprite)) << "a template is never stopped";
}

TEST_F(VisualsTest, ASlotWithoutAMarkerLiesAtTheOriginWithAWarning) {
    const RenderManager& render = Make<RenderManager>();
    EXPECT_EQ(render.GetBattleSlotToBattlefieldPosition(BattleSlot::EnemyBack4), Vec2{});
    EXPECT_FALSE(render.GetBattleSlotToBattlefieldTransform(BattleSlot::EnemyBack4));
    // Both lookups warn, one for the position and one for the transform.
    EXPECT_EQ(Warnings.size(), 2);
}

} // namespace
} // namespace Ravelnor::CurrentGame
