/*
 * Checks text from its tags to the quads on the screen: reading rich text, laying it out in a box,
 * painting glyphs into the shared atlas and drawing labels. TextTest lays text out directly or
 * makes labels and draws them into its own list. The number of glyphs in the atlas shows when
 * something was painted, and the quads show whether it is sharp and complete.
 */
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasSystem.h"
#include "engine/canvas/Label.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Drawing.h"
#include "engine/text/Font.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/RichText.h"
#include "engine/text/WorldLabel.h"
#include "support/GameTest.h"

namespace Ravelnor {
namespace {

class TextTest : public GameTest {
protected:
    // A box of size zero sets no limits, which some tests use to measure the natural width of a
    // text.
    static TextLayout LayOut(std::string_view text, Vec2 box, TextStyle style = {}) {
        return TextLayout::Of(text, style, {{}, box});
    }

    Label& MakeLabel(std::string_view text) {
        Label& label = Make<Canvas>().Owner().AddChild("Label").Add<Label>();
        label.SetText(text);
        return label;
    }

    // The frame has to run before the drawing, so that the list shows the label's latest changes.
    void DrawNextFrame() {
        Frame();
        DrawFrame(list);
    }

    /// Whether every quad shows its part of the atlas pixel for pixel.
    bool IsCrisp() const {
        const auto& vertices = list.Vertices();
        // Goes from quad to quad, four vertices at a time. The first corner must lie on a whole
        // pixel, and the quad must be as wide on the screen as in the atlas, both within 0.02.
        for (std::size_t i = 0; i < vertices.size(); i += 4) {
            const Vec2 corner = vertices[i].Position;
            const float stretch =
                (vertices[i + 1].Position.X - corner.X) - (vertices[i + 1].Texel.X - vertices[i].Texel.X);
            if (Distance(corner, {std::round(corner.X), std::round(corner.Y)}) > 0.02f || std::abs(stretch) > 0.02f)
                return false;
        }
        // A frame that drew nothing does not count as crisp, so a lost label cannot pass.
        return !vertices.empty();
    }

    DrawList list;
};

TEST(RichText, TakesOutItsTagsAndNothingElse) {
    // Known tags go even when unopened, while an unknown letter, a colour with too few digits and
    // a lone bracket stay as text. Bytes of a character that is cut short are passed on unchanged.
    const std::pair<const char*, const char*> cases[] = {
        {"<b><#FFD797>1,200</color></b> shards", "1,200 shards"},
        {"<color=#6EABF1><s>2,99 €</s></color>", "2,99 €"},
        {"</b></color>unopened", "unopened"},
        {"1 < 2 <b>> <i> <#12> <", "1 < 2 > <i> <#12> <"},
        {"cut \xE2\x82", "cut \xE2\x82"},
    };
    for (const auto& [rich, plain] : cases)
        EXPECT_EQ(PlainText(rich), plain);
}

TEST(RichText, NestsTagsAndDecodesCharacters) {
    // Closing the inner colour brings back the outer red. The lone first byte of a character
    // becomes a single replacement character and does not swallow the tag after it, so the x is
    // still struck.
    const auto text = ReadRichText("<#ff0000>é<b><color=#0000ff>€</color>c</color></b>\xC3<s>x");
    ASSERT_EQ(text.size(), 5u);
    EXPECT_TRUE(text[0].Code == U'é' && text[0].Tint == (Color{1, 0, 0}) && !text[0].IsBold);
    EXPECT_TRUE(text[1].Code == U'€' && text[1].Tint == (Color{0, 0, 1}) && text[1].IsBold);
    EXPECT_TRUE(text[2].Tint == (Color{1, 0, 0}));
    EXPECT_TRUE(text[3].Code == 0xFFFD && !text[3].Tint && !text[3].IsBold);
    EXPECT_TRUE(text[4].IsStruck);

    // Overlong forms, halves of UTF-16 pairs and codes beyond Unicode are no characters.
    for (const char* invalid :
         {"\xC0\xAF", "\x9F\xBF", "\xE0\x80\xAF", "\xF0\x80\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"}) {
        // Only the first character is checked, as it does not matter here how many replacements a
        // faulty sequence yields.
        const auto read = ReadRichText(invalid);
        ASSERT_FALSE(read.empty());
        EXPECT_EQ(read[0].Code, 0xFFFDu) << invalid;
    }
    EXPECT_EQ(ReadRichText("\xF0\x9F\x92\x8E").at(0).Code, U'\U0001F48E');
}

TEST_F(TextTest, WrapsThenShrinksThenSaysThatItIsCutOff) {
    // The text is 12 high by default and shrinks to 8.5 at the least. It wraps between words
    // first: 40 by 40 takes two lines, while 40 by 12 has room for one and shrinks it. A single
    // word shrinks before it is broken. Spaces at the end of a line take no room, and an empty
    // text still counts as one line.
    const struct {
        const char* Text;
        Vec2 Box;
        int Lines;
        bool Shrinks;
        bool IsCutOff;
    } cases[] = {
        {"Level up", {100, 12}, 1, false, false}, {"Level up     ", {50, 12}, 1, false, false},
        {"Level up", {40, 40}, 2, false, false},  {"Level up", {40, 12}, 1, true, false},
        {"Guardian", {42, 100}, 1, true, false},  {"Guardian", {25, 100}, 2, true, true},
        {"\nimmune!", {}, 2, false, false},       {"a\nb\nc", {100, 20}, 3, true, true},
        {"ab", {0.5f, 100}, 2, true, true},       {"", {1, 1}, 1, false, false},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(testing::Message() << each.Text << " in " << each.Box.X << " x " << each.Box.Y);
        const TextLayout layout = LayOut(each.Text, each.Box);
        EXPECT_EQ(layout.LineCount, each.Lines);
        EXPECT_EQ(layout.Size < 12, each.Shrinks);
        EXPECT_GE(layout.Size, 8.5f);
        EXPECT_EQ(layout.IsCutOff, each.IsCutOff);
    }
}

TEST_F(TextTest, AlignsWithinMarginsKernsAndKnowsItsCharacters) {
    // The second margin is taken from the top and the third from the right: 50 - 3 = 47 and 100 -
    // 7 = 93. The last glyph's advance must end at that same edge.
    const TextLayout corner = LayOut("Gold", {100, 50}, {.Align = Alignment::TopRight, .Margins = {0, 3, 7, 0}});
    EXPECT_LT(Distance(corner.Bounds.Max, {93, 47}), 0.01f);
    EXPECT_NEAR(corner.Glyphs.back().Pen.X + corner.Glyphs.back().Advance, 93, 0.01f);

    for (const char* name : {"display", "text", "text-bold"}) {
        const TextStyle style{&Assets::Current().Get<Font>(name)};
        const auto width = [&](const char* text) { return LayOut(text, {}, style).Bounds.Width(); };
        // With kerning, the pair is narrower than its two letters measured apart.
        EXPECT_LT(width("AV"), width("A") + width("V") - 0.1f) << name;
        EXPECT_FALSE(LayOut("2,99 € × Œuf…\n", {}, style).LacksGlyph) << name;
    }
    EXPECT_EQ(LayOut("<b>x", {}).Glyphs.at(0).Face->Name, "text-bold");
    EXPECT_TRUE(LayOut("金", {}).LacksGlyph);
}

TEST_F(TextTest, APulsingLabelAddsFewGlyphsAndIsCrispAgainAtRest) {
    Label& label = MakeLabel("abcd");
    // A place between pixels, so the label is crisp only if its glyphs are moved onto whole ones.
    label.Owner().SetLocalPosition({0.37f, 0.21f});
    DrawNextFrame();
    EXPECT_TRUE(IsCrisp());
    for (int frame = 0; frame < 600; ++frame) {
        const float scale = 2 * std::abs(std::sin(static_cast<float>(frame) / 37));
        label.Owner().SetLocalScale({scale, scale});
        DrawNextFrame();
    }
    // Sizes are shared between frames: nine at most for each of the four letters, although the
    // scale changes in every one of 600 frames.
    EXPECT_LE(GlyphAtlas::Current().GlyphCount(), 4 * 9);
    // The scale has not changed since the last frame, so the label is at rest and shown at its
    // exact size.
    DrawNextFrame();
    EXPECT_TRUE(IsCrisp());
}

TEST_F(TextTest, AHiddenLabelRehearsedIsShownWithoutPaintingAGlyph) {
    Label& label = MakeLabel("Economic");
    label.Style.Outline = 0.1f;
    label.Owner().SetActive(false);
    // Hidden screens can wait beyond the edge of the screen.
    label.Owner().SetLocalPosition({-5000, 0});
    // The size in pixels depends on the frame drawn, and none has been drawn so far, so the first
    // rehearsal paints nothing. The second one follows a frame at twice the size.
    CanvasSystem::Current().Rehearse(label);
    EXPECT_EQ(GlyphAtlas::Current().GlyphCount(), 0) << "no frame has told the pixels yet";

    list.Magnification = 2;
    DrawNextFrame();
    CanvasSystem::Current().Rehearse(label);
    const int painted = GlyphAtlas::Current().GlyphCount();
    EXPECT_GT(painted, 0);

    label.Owner().SetLocalPosition({});
    label.Owner().SetActive(true);
    DrawNextFrame();
    EXPECT_FALSE(list.Vertices().empty());
    DrawNextFrame(); // at rest, the glyphs are those of the size shown
    EXPECT_EQ(GlyphAtlas::Current().GlyphCount(), painted) << "painted for the pixels of the frame drawn";
}

TEST_F(TextTest, AFullAtlasStartsAfreshWithoutLosingALetter) {
    Label& steady = MakeLabel("Gold");
    Label& growing = MakeLabel("ABCDEFGH\nIJKLMNOP");
    // Every frame asks for a slightly larger size and so for new glyphs, until the atlas is full
    // and starts its next generation. The 4 + 16 letters must be there in every frame, including
    // the one in which that happens; the line break draws nothing.
    for (growing.Style.Size = 30; GlyphAtlas::Current().Generation() == 0; growing.Style.Size += 0.25f) {
        DrawNextFrame();
        ASSERT_EQ(Count(list.Vertices()), 4 * 20);
        ASSERT_LE(list.Batches().at(0).Sheets[0].Source->Height(), GlyphAtlas::Side);
    }
    EXPECT_EQ(GlyphAtlas::Current().GlyphCount(), 20) << "also those of " << steady.Text();
}

TEST_F(TextTest, AnOutlineIsAsWideInEveryDirection) {
    // The letter is a single full pixel, and the ring adds 5 on each side, so the picture is 11
    // wide with the letter in its middle, from which the offsets below count.
    const GlyphImage ring = GlyphImage{1, 1, 0, 0, {255}}.Outline(5);
    const auto at = [&](int x, int y) { return At(ring.Coverage, (5 + y) * ring.Width + 5 + x); };
    EXPECT_EQ(at(5, 0), 255);
    EXPECT_EQ(at(-3, -4), 255);
    // The distance is about 5.66, so 0.66 of the pixel's fade beyond the radius of 5 is used up,
    // and 0.34 of 255 is left, about 87. The distance of (5, 5) is 7.07, which is beyond the fade.
    EXPECT_NEAR(at(4, 4), 87, 2);
    EXPECT_EQ(at(5, 5), 0);
    EXPECT_EQ(at(0, 0), 0) << "behind the letter";
}

TEST_F(TextTest, AWorldLabelIsRasterisedOnlyWhenDrawnAndFadesWithItsOutlineAndTags) {
    Make<Camera>();
    WorldLabel& label = Make<WorldLabel>();
    label.SetText("<#ff0000>12</color>3");
    label.Style.Outline = 0.1f;
    label.Tint = {0, 1, 0, 0.5f};
    Play(0.1);
    // Merely updating the label must not even bring the atlas into being, so it is looked up
    // without creating it.
    EXPECT_EQ(Game().Find<GlyphAtlas>(), nullptr);

    DrawFrame(list);
    // Three outlines come first, then the three letters, so vertex 12 belongs to the first letter.
    ASSERT_EQ(Count(list.Vertices()), 4 * 6);
    EXPECT_TRUE(IsCrisp());
    EXPECT_EQ(list.Vertices().front().Tint[3], 128);
    // Colours are already multiplied by their alpha: half of 255 rounds to 128. The tag replaces
    // the label's green with red but keeps its alpha, and the untagged last letter stays green.
    EXPECT_EQ(list.Vertices()[4 * 3].Tint, (std::array<std::uint8_t, 4>{128, 0, 0, 128}));
    EXPECT_EQ(list.Vertices().back().Tint, (std::array<std::uint8_t, 4>{0, 128, 0, 128}));
}

} // namespace
} // namespace Ravelnor
