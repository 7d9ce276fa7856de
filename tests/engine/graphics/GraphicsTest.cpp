/*
 * Checks what reaches a DrawList, both when quads are added to it directly and when a whole scene
 * is drawn into it. GraphicsTest owns one list and reads quads back as groups of four vertices, in
 * the order in which they were drawn. Tests of the scene tell squares apart by a number hidden in
 * the red of their tint, so a list of numbers shows the drawing order. SkeletonTest adds an
 * animated figure, whose bounds after some played time show which pose, skin or attachment is in
 * effect.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CoversWorldOverlay.h"
#include "engine/canvas/Image.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"
#include "engine/graphics/FlipBook.h"
#include "engine/graphics/FrameAnimator.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/Sprite.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/scene/ContentCheck.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonData.h"
#include "support/GameTest.h"

#include <gmock/gmock.h>

namespace Ravelnor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

const Sprite& block(const std::string& name) {
    return Assets::Current().Get<Sprite>("shapes/blocks/" + name);
}

// Compares the two corners by distance, with a tolerance of 0.02, and prints the actual rectangle
// on failure so that a wrong number can be read from the test's output.
testing::AssertionResult spans(const Rect& rect, Vec2 min, Vec2 max) {
    if (Distance(rect.Min, min) < 0.02f && Distance(rect.Max, max) < 0.02f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << rect.Min.X << "," << rect.Min.Y << " to " << rect.Max.X << "," << rect.Max.Y;
}

class GraphicsTest : public GameTest {
protected:
    // Tests that add quads without drawing a frame rely on this reset; those that start over
    // within one test repeat it themselves.
    GraphicsTest() { List.Reset({1000, 1000}); }

    int QuadCount() const { return Count(List.Vertices()) / 4; }

    // Grows a rectangle from the first corner over the other three, so the result does not depend
    // on the order of the corners. Given the Texel member instead of the default, it tells which
    // part of the texture the quad shows. For a turned quad it is the box around it, not its
    // shape.
    Rect Extent(int quad, Vec2 DrawList::Vertex::*of = &DrawList::Vertex::Position) const {
        const auto vertices = List.Vertices();
        const Vec2 first = At(vertices, quad * 4).*of;
        Rect extent{first, first};
        for (int corner = 1; corner < 4; ++corner)
            extent = extent.Including(At(vertices, quad * 4 + corner).*of);
        return extent;
    }

    /// A square that can be told from the others by the red of its tint.
    SpriteRenderer& Square(int mark, SceneObject* parent = nullptr) {
        // A mark from 0 to 255 is divided by 255 here and comes back as the same whole number in
        // the byte Tint[0], which DrawnMarks reads.
        auto& square = parent ? parent->AddChild("Square").Add<SpriteRenderer>() : Make<SpriteRenderer>();
        square.Picture = &block("square");
        square.Tint.R = static_cast<float>(mark) / 255;
        return square;
    }

    // Draws a frame and reads the mark from the first corner of each quad. One mark per object
    // therefore needs objects that draw a single quad; a picture drawn in several pieces would
    // repeat its mark.
    std::vector<int> DrawnMarks() {
        DrawFrame(List);
        std::vector<int> marks;
        const auto vertices = List.Vertices();
        for (int quad = 0; quad < QuadCount(); ++quad)
            marks.push_back(At(vertices, quad * 4).Tint[0]);
        return marks;
    }

    DrawList List;
};

// The clip leaves 50 of the 200 units of the second quad, a quarter each way, so a quarter of the
// 100 texels stays: 0 to 25 across. Upwards it is the lower left part that stays, and texel rows
// count downwards, hence 75 to 100. The third call lies wholly right of x = 50 and adds no quad.
TEST_F(GraphicsTest, ClippingCutsThePictureWithTheQuadAndBreaksNoBatch) {
    const Texture atlas(100, 100);
    const TextureRegion whole{&atlas, {{0, 0}, {100, 100}}};
    List.AddSolid({}, {{0, 0}, {10, 10}}, {});
    List.Clip = {{0, 0}, {50, 50}};
    List.AddRegion(whole, {}, {{0, 0}, {200, 200}}, {});
    List.AddRegion(whole, {}, {{60, 0}, {90, 30}}, {});
    ASSERT_EQ(QuadCount(), 2);
    EXPECT_TRUE(spans(Extent(1), {0, 0}, {50, 50}));
    EXPECT_TRUE(spans(Extent(1, &DrawList::Vertex::Texel), {0, 75}, {25, 100}));

    // A square of side 50 turned by 45 degrees reaches about 35.4 from its centre, past the clip's
    // edge at 25 on all four sides. Each of its corners is cut into two, which makes eight; eight
    // corners are six triangles, or three quads.
    List.AddRegion(whole, Affine::From({25, 25}, 45, {1, 1}), {{-25, -25}, {25, 25}}, {});
    ASSERT_EQ(QuadCount(), 5) << "an octagon is three quads";
    // A quad that equals its own intersection with the clip lies wholly inside it.
    for (int quad = 2; quad < 5; ++quad)
        EXPECT_EQ(Extent(quad).Intersection(List.Clip), Extent(quad));
    EXPECT_EQ(List.Batches().size(), 1u);
}

// The device keeps what the batch before bound, so a page that two batches share keeps its slot, and a new page takes
// the slot of one that the new batch does not draw from.
TEST_F(GraphicsTest, ANewBatchKeepsTheSlotsOfTheOneBefore) {
    const std::vector<Texture> atlases(DrawList::TexturesPerBatch + 2, Texture(4, 4));
    const auto add = [&](int atlas) { List.AddRegion({&At(atlases, atlas), {{}, {4, 4}}}, {}, {{}, {4, 4}}, {}); };
    // Atlases 0 to 7 fill the eight slots of the first batch, and 8 forces the second. Atlas 3 is
    // then found in its old slot 3, and 9 goes to slot 1, because slot 0 is now in use by atlas 8.
    // Quads 8, 9 and 10 are thus atlases 8, 3 and 9.
    for (const int atlas : {0, 1, 2, 3, 4, 5, 6, 7, 8, 3, 9})
        add(atlas);
    ASSERT_EQ(List.Batches().size(), 2u);
    const DrawList::Batch& second = List.Batches()[1];
    const auto vertices = List.Vertices();
    const auto slotOf = [&](int quad) { return At(vertices, quad * 4).Slot; };
    EXPECT_EQ(slotOf(8), 0) << "the first slot that the batch does not draw from";
    EXPECT_EQ(slotOf(9), 3) << "where the batch before had it";
    EXPECT_EQ(slotOf(10), 1);
    // Slots 2 and 7 are not drawn from in the second batch, yet it still lists what the first one
    // put there.
    for (const auto& [slot, atlas] : {std::pair{0, 8}, {1, 9}, {2, 2}, {3, 3}, {7, 7}})
        EXPECT_EQ(second.Sheets[slot].Source, &At(atlases, atlas)) << slot;
}

// Going round the same full set of textures never asks for a new slot, so only the number of quads
// can end the first batch. The second holds the remaining 100 quads until one texture more than
// fits ends it too. FirstQuad counts from the start of the list, not of the batch.
TEST_F(GraphicsTest, ABatchEndsOnlyWhenItsTexturesOrItsIndicesRunOut) {
    const std::vector<Texture> atlases(DrawList::TexturesPerBatch + 1, Texture(4, 4));
    const auto add = [&](int atlas) { List.AddRegion({&At(atlases, atlas), {{}, {4, 4}}}, {}, {{}, {4, 4}}, {}); };
    for (int i = 0; i < DrawList::QuadsPerBatch + 100; ++i)
        add(i % DrawList::TexturesPerBatch);
    EXPECT_EQ(List.Batches().size(), 2u);
    add(DrawList::TexturesPerBatch);
    ASSERT_EQ(List.Batches().size(), 3u);
    EXPECT_EQ(List.Batches()[2].FirstQuad, DrawList::QuadsPerBatch + 100);
    EXPECT_EQ(List.Batches()[2].Sheets[0].Source, &atlases.back());
}

// Quad 4 is the middle of the three by three pieces. In an area of 500 by 300 it spans 10 to 470
// and 40 to 280, so the borders are 10 left, 30 right, 40 below and 20 above.
TEST_F(GraphicsTest, SlicesKeepTheirBordersUntilTheAreaIsTooSmall) {
    List.AddSliced(block("frame"), {}, {{0, 0}, {500, 300}}, {}, 100);
    ASSERT_EQ(QuadCount(), 9);
    EXPECT_TRUE(spans(Extent(4), {10, 40}, {470, 280}));

    List.Reset({1000, 1000});
    List.AddSliced(block("frame"), {}, {{0, 0}, {500, 300}}, {}, 30);
    // A sheet is a texture together with a level of reduction, so a single sheet means that all
    // pieces were read at the same level.
    EXPECT_EQ(List.Batches().at(0).SheetCount, 1) << "stretched edges are as sharp as the corners";

    List.Reset({1000, 1000});
    // The side borders need 10 + 30 = 40 units but find 20, so all borders are halved, even the
    // upper and lower ones that would have fitted: 5 left, 15 right, 20 below, 10 above. The
    // middle column has no width left, which is why the last quad is found by the count and not by
    // a fixed number.
    List.AddSliced(block("frame"), {}, {{0, 0}, {20, 300}}, {}, 100);
    EXPECT_TRUE(spans(Extent(0), {0, 0}, {5, 20}));
    EXPECT_TRUE(spans(Extent(QuadCount() - 1), {5, 290}, {20, 300}));
}

// A fill is measured over the whole area, including the empty margin of the picture. The visible
// part of this one starts at about 50 of 100, so a fill up to 0.4 shows nothing, and one up to
// 0.75 shows 50 to 75 instead of three quarters of the visible part.
TEST_F(GraphicsTest, FillsAndTilesCountTheMarginsThatWereTrimmedAway) {
    List.AddFilled(block("corner"), {}, {{0, 0}, {100, 100}}, {{0, 0}, {0.4f, 1}}, {});
    EXPECT_EQ(QuadCount(), 0);
    List.AddFilled(block("corner"), {}, {{0, 0}, {100, 100}}, {{0, 0}, {0.75f, 1}}, {});
    ASSERT_EQ(QuadCount(), 1);
    EXPECT_NEAR(Extent(0).Min.X, 50, 2.1);
    EXPECT_NEAR(Extent(0).Max.X, 75, 0.01);

    // The list was not reset, so quad 0 is still the filled one. Tiles of one unit over a width of
    // 2.5 add three quads, the last cut in half: 2 to 2.5, times the scale of 100.
    List.AddTiled(block("square"), Affine::From({}, 0, {100, 100}), {{0, 0}, {2.5f, 1}}, {});
    ASSERT_EQ(QuadCount(), 4);
    EXPECT_TRUE(spans(Extent(3), {200, 0}, {250, 100}));
}

TEST_F(GraphicsTest, ASmallSpriteIsReadFromAReducedPageWithoutItsNeighbours) {
    const Rect pixels = block("pole").Region.Pixels;
    // The smaller the picture is drawn, the higher the level; each level halves the page, so one
    // of its texels covers 1, 2 or 4 pixels of the full one.
    for (const auto& [width, level] : {std::pair{100.f, 0}, {34.f, 1}, {10.f, 2}}) {
        List.Reset({1000, 1000});
        List.AddSprite(block("pole"), {}, {{}, {width, 3 * width}}, {});
        EXPECT_EQ(List.Batches().at(0).Sheets[0].Level, level);
        const Rect limits = List.Vertices()[0].Limits;
        const auto size = static_cast<float>(1 << level);
        // Limits run through the centres of the outermost texels, so half a texel is added on each
        // side before scaling up to full pixels. At level 2, a lower limit of 10.5 means texel 10
        // and so pixel 40. The result may stray by one pixel at most from the sprite's own, or its
        // neighbours would show at the edge.
        EXPECT_GE((limits.Min.X - 0.5f) * size, pixels.Min.X - 1);
        EXPECT_LE((limits.Max.Y + 0.5f) * size, pixels.Max.Y + 1);
    }
}

// The changed rows are reported as one range with an exclusive end: painting 5 and then 3 gives 3
// to 6, which takes in the untouched row 4. The revision has to be taken before painting, as it
// marks the state to compare with.
TEST_F(GraphicsTest, APaintedTextureTellsWhichRowsChanged) {
    Texture atlas(2, 8);
    const int uploaded = atlas.Revision();
    atlas.PaintRow(5)[1] = 9;
    atlas.PaintRow(3)[0] = 7;
    const Texture::Rows rows = atlas.ChangedSince(uploaded);
    EXPECT_EQ(std::pair(rows.First, rows.End), std::pair(3, 6));
    // Growing must keep what was painted. Row 5 holds the coverage 0 and 9, and each value is read
    // back four times, once per channel.
    atlas.GrowTo(16);
    EXPECT_THAT(atlas.ReadPainted({5, 6}).Bytes, ElementsAre(0, 0, 0, 0, 9, 9, 9, 9));
}

// Layers count first, then the sorting order, then age. A group is sorted as one thing by its own
// order: the unit at 5 comes before square 6, and the -100 and -200 inside it count only among its
// own members. Square 3 therefore precedes the nested group with 4, whose own order was left
// alone, and 5 follows because of its layer.
TEST_F(GraphicsTest, TheWorldIsDrawnByLayerOrderAndAgeWithGroupsKeptTogether) {
    auto& camera = Make<Camera>();
    Square(9).Layer = SortingLayer::Named("Loot Collect");
    Square(7).Layer = SortingLayer::Named("Battlefield");
    auto& unit = Make<SortingGroup>();
    unit.SortingOrder = 5;
    Square(5, &unit.Owner()).Layer = SortingLayer::Named("Loot Collect");
    Square(3, &unit.Owner()).SortingOrder = -100;
    Square(4, &unit.Owner().AddChild("Bar").Add<SortingGroup>().Owner()).SortingOrder = -200;
    Square(6).SortingOrder = 6;
    SceneObject& first = Square(1).Owner();
    Square(2);
    // Being switched off and on again must not make an object younger, or square 1 would be drawn
    // after square 2.
    first.SetActive(false);
    first.SetActive(true);
    // The overlay's quad carries mark 8 and is expected between the layers of squares 7 and 9.
    Drawing::Current().OnDrawOverlay.Add(camera, [](DrawList& list) {
        list.AddSolid({}, {{}, {1, 1}}, {8.f / 255, 0, 0, 1});
    });
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3, 4, 5, 6, 7, 8, 9));

    unit.Owner().SetActive(false);
    first.Destroy();
    // Destroy takes effect only at the end of a frame, so without this one square 1 could still be
    // drawn.
    Frame();
    // Three ways to add nothing to the list: a disabled renderer, a place outside the camera's
    // view and a scale of zero.
    Square(20).Enabled = false;
    Square(21).Owner().SetPosition({-100, -100});
    Square(22).Owner().SetLocalScale({0, 0});
    EXPECT_THAT(DrawnMarks(), ElementsAre(2, 6, 7, 8, 9));
}

// The top world layer normally goes over the whole interface. An element with CoversWorldOverlay
// makes it come earlier, just before that element, so 3 lands between the bars and the window.
// Drawing a second time shows that nothing carries over from one frame to the next.
TEST_F(GraphicsTest, TheWorldOverTheInterfacePassesUnderTheElementThatCoversIt) {
    Make<Camera>();
    Square(1).Layer = SortingLayer::Named("Battlefield");
    Square(3).Layer = SortingLayer::Named("Loot Collect");
    SceneObject& canvas = Make<Canvas>().Owner();
    const auto panel = [](SceneObject& parent, const char* name, int mark) -> SceneObject& {
        auto& image = parent.AddChild(name).Add<Image>();
        image.IsSolid = true;
        image.Tint.R = static_cast<float>(mark) / 255;
        return image.Owner();
    };
    panel(canvas, "Bars", 2);
    SceneObject& dialogs = canvas.AddChild("Dialogs");
    dialogs.Add<CoversWorldOverlay>();
    panel(dialogs, "Window", 4);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3, 4)) << "once a picture";

    dialogs.SetActive(false);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3)) << "with nothing to cover it, it lies over the interface";

    // Where no part of it can be seen, nothing of it is drawn, but it still keeps the world under what follows it.
    RectTransform& unseen = RectTransform::Of(canvas.AddChild("Unseen"));
    // A clipping parent without size hides the window, so mark 4 is missing, but the walk over the
    // elements still reaches the cover and puts 3 before the toast.
    unseen.SetSize({});
    unseen.ClipsChildren = true;
    RectTransform& holder = RectTransform::Of(unseen.Owner().AddChild("Holder"));
    dialogs.SetParent(&holder.Owner(), Keep::LocalPlacement);
    dialogs.SetActive(true);
    panel(canvas, "Toast", 5);
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 3, 5));
    // An element faded to nothing is skipped together with its children. The cover is never met,
    // and 3 goes last, as it does without any cover.
    holder.Shade.A = 0;
    EXPECT_THAT(DrawnMarks(), ElementsAre(1, 2, 5, 3)) << "unless a faded element hides it from the walk";
}

// The quads must follow each other from the left edge of the screen to the right without a gap,
// however far the layer has moved away and although it is only 2 units wide.
TEST_F(GraphicsTest, AnEndlessLayerCoversTheScreenWhereverItHasScrolledTo) {
    auto& camera = Make<Camera>();
    camera.Owner().SetPosition({3, 1});
    EXPECT_LT(Distance(camera.ScreenToWorld(Screen::Current().Size() / 2), {3, 1}), 0.001f);
    SpriteRenderer& layer = Square(0);
    layer.Mode = SpriteMode::Endless;
    layer.SetSize({2, 1});
    for (const float x : {-300.25f, 0.75f, 40.5f}) {
        layer.Owner().SetPosition({x, 0});
        DrawFrame(List);
        float covered = 0;
        // Each quad has to start where the one before ended. The exchange hands out the previous
        // right edge, 0 for the first quad, and stores the new one in the same step.
        for (int quad = 0; quad < QuadCount(); ++quad)
            EXPECT_NEAR(Extent(quad).Min.X, std::exchange(covered, Extent(quad).Max.X), 0.01);
        EXPECT_EQ(covered, Screen::Current().Size().X);
        // The left edge of the second quad is used because the first may be cut by the screen. It
        // must lie a whole number of units from the layer's position, so the pattern moves with
        // the layer.
        EXPECT_NEAR(std::remainder(camera.ScreenToWorld(Extent(1).Min).X - x, 1), 0, 0.01);
    }
}

TEST_F(GraphicsTest, AFlipBookPlaysFromEachActivationAtItsSpeed) {
    SpriteRenderer& shown = Square(0);
    auto& animator = shown.Owner().Add<FrameAnimator>();
    animator.Speed = 2;
    // At speed 2, playing 0.3 seconds moves the clip by 0.6, which shows the second picture. After
    // 1.2 one pass is over: the clip that plays once stays on its last picture, the looping one is
    // back at the first. Switching the object off and on restarts the clip, so the second round
    // does not inherit the time of the first.
    for (const auto& [clip, afterOnePass] : {std::pair{"shapes-once", "pole"}, {"shapes-looping", "square"}}) {
        animator.Clip = &Assets::Current().Get<FlipBook>(clip);
        shown.Owner().SetActive(false);
        shown.Owner().SetActive(true);
        EXPECT_EQ(shown.Picture, &block("square"));
        Play(0.3);
        EXPECT_EQ(shown.Picture, &block("pole"));
        Play(0.3);
        EXPECT_EQ(shown.Picture, &block(afterOnePass));
    }
}

// The figure is made by the member's initialiser, after the base fixture has set up the game and
// before the constructor's body gives it its data.
class SkeletonTest : public GraphicsTest {
protected:
    SkeletonTest() { Figure.SetData(&Assets::Current().Get<SkeletonData>("stick")); }

    // Needs a current entry, so an animation must have been set before.
    std::string Playing() const { return Figure.CurrentEntry()->Played->Name; }

    SkeletonAnimation& Figure = Make<SkeletonAnimation>();
};

// The figure does not rise evenly: halfway through the animation's one second it is up by 1 of 4.
// Playing on past the end of an animation that does not loop holds the last pose.
TEST_F(SkeletonTest, BoundsFollowBonesKeysAndFlip) {
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 0}, {2, 1}));
    Figure.SetAnimation("Rise", false);
    Play(0.5);
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 1}, {2, 2}));
    Play(2);
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 4}, {2, 5}));

    Figure.SetAnimation("Turn", true);
    Play(0.5);
    EXPECT_TRUE(spans(Figure.Bounds(), {-2, 2}, {0, 4}));
    // Flipping mirrors the bounds about the figure's own origin, -2 to 0 becoming 0 to 2, and the
    // position is added afterwards, giving 10 to 12. The height is not affected.
    Figure.SetFlipX(true);
    Figure.Owner().SetPosition({10, 0});
    EXPECT_TRUE(spans(Figure.Bounds(), {10, 2}, {12, 4}));
}

// The fade to Rest starts from a height of 4 and has come down to 2 when Swap interrupts it. The
// new fade must start from that mixed pose; starting from the pose of either animation alone would
// jump to 4 or 0.
TEST_F(SkeletonTest, AnInterruptedCrossFadeDoesNotJump) {
    Figure.SetAnimation("Rise", false);
    Play(1);
    Figure.SetAnimation("Rest", true);
    Play(0.05);
    EXPECT_NEAR(Figure.Bounds().Min.Y, 2, 0.01);
    Figure.SetAnimation("Swap", true);
    EXPECT_NEAR(Figure.Bounds().Min.Y, 2, 0.01);
    Play(0.2);
    EXPECT_NEAR(Figure.Bounds().Min.Y, 0, 0.01);
}

// Without a delay, an animation starts when the one before ends; with one, that long after the one
// before began. The single frame of 0.3 seconds passes the end of Rise at 1.0, and the 0.2 left
// over already counts for Turn. Rest is due at 2.5 seconds of Turn: not yet at 2.4, but at 2.6.
TEST_F(SkeletonTest, QueuedAnimationsFollowAtTheEndOrAfterTheirDelay) {
    Figure.SetAnimation("Rise", false);
    Figure.AddAnimation("Turn", true);
    Figure.AddAnimation("Rest", true, 2.5f);
    Play(0.9);
    EXPECT_FALSE(Figure.CurrentEntry()->IsComplete());
    Frame(0.3);
    EXPECT_EQ(Playing(), "Turn");
    EXPECT_NEAR(Figure.CurrentEntry()->Time, 0.2, 0.001);
    Play(2.2);
    EXPECT_EQ(Playing(), "Turn");
    Play(0.2);
    EXPECT_EQ(Playing(), "Rest");

    // A death must not be followed by the idling that an attack had queued.
    Figure.AddAnimation("Turn", true);
    // Setting an animation drops what is queued, so Turn never plays. A name that the data lacks
    // only leaves a warning, and the current animation goes on.
    Figure.SetAnimation("Rise", false);
    Figure.SetAnimation("Dance", true);
    Play(3);
    EXPECT_EQ(Playing(), "Rise");
    EXPECT_TRUE(Figure.CurrentEntry()->IsComplete());
    EXPECT_THAT(Warnings, ElementsAre(HasSubstr("Dance")));
}

// The skin named bare lacks this picture, so the default's shows, with a height of 1; tall brings
// its own, with a height of 3. Dress returns false unless both the slot and the attachment in it
// exist.
TEST_F(SkeletonTest, DressingComesBeforeTheChosenSkinAndThatBeforeTheDefault) {
    Figure.InitialSkinName = "bare";
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 0}, {2, 1}));
    Figure.InitialSkinName = "tall";
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 0}, {2, 3}));
    EXPECT_TRUE(Figure.Dress("held", "held", block("frame")));
    EXPECT_TRUE(Figure.Dress("hat", "hat", block("square")));
    EXPECT_FALSE(Figure.Dress("hat", "held", block("square")));
    EXPECT_FALSE(Figure.Dress("tail", "tail", block("square")));

    // The copy keeps the dressing that is taken off the original. Its right edge at 1.5, where the
    // tall skin reaches 2, shows that a dressed picture replaces the skin's instead of being drawn
    // in addition.
    const SkeletonAnimation& copy = Clone(Figure, nullptr);
    Figure.Undress();
    EXPECT_TRUE(spans(copy.Bounds(), {0, -0.5f}, {1.5f, 6}));
    EXPECT_TRUE(spans(Figure.Bounds(), {1, 0}, {2, 3}));
}

TEST_F(SkeletonTest, KeysSwapAndHideAttachments) {
    Figure.SetAnimation("Swap", true);
    // The readings fall at 0.3, 0.6, 0.9 and 1.2 seconds. With the attachment hidden the bounds
    // have no height, and the last reading shows the first picture again, as the animation loops.
    for (const float height : {1.f, 3.f, 0.f, 1.f}) {
        Play(0.3);
        EXPECT_NEAR(Figure.Bounds().Height(), height, 0.02);
    }
}

TEST_F(SkeletonTest, AFlashLightsOnlyItsSlotAndNothingDrawnAfterTheFigure) {
    Make<Camera>();
    // Drawn after the figure, so it would show a flash that was left switched on for later quads.
    Square(7).SortingOrder = 1;
    Figure.SetAnimation("Flash", false);
    Play(0.5);
    DrawFrame(List);
    ASSERT_EQ(QuadCount(), 2);
    const auto vertices = List.Vertices();
    for (int quad = 0; quad < QuadCount(); ++quad) {
        const DrawList::Vertex& corner = At(vertices, quad * 4);
        // The figure is untinted and has full red, while the square has 7. The first flash channel
        // is 255 for both, so only the fourth, the strength, tells a lit quad from an unlit one.
        const bool isFigure = corner.Tint[0] == 255;
        EXPECT_EQ(corner.Flash[0], 255);
        EXPECT_NEAR(corner.Flash[3], isFigure ? 128 : 0, 3) << quad;
    }
}

TEST_F(SkeletonTest, ContentCannotNameAMissingAnimationSkinOrLayer) {
    // The skeleton named in the scene exists, so the field put in here is the only fault, and the
    // message has to name both it and its value.
    for (const std::string field : {"animation", "initialSkinName", "sortingLayer"}) {
        const std::string scene = R"({"objects": [{"name": "Unit", "source": "unit.yaml:1", "components": [
            {"type": "SkeletonAnimation", "fields": {"skeletonData": "stick", ")" +
                                  field + R"(": "Nonsense"}}]}]})";
        EXPECT_THAT([&] { SceneBuilder::FromText(Assets::Current(), scene).Check(); },
                    testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr(field), HasSubstr("Nonsense"))));
    }
}

} // namespace
} // namespace Ravelnor
