#include "engine/text/TextLayout.h"

#include "engine/core/Numbers.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace Ravelnor::Engine {

namespace {

constexpr float Unlimited = std::numeric_limits<float>::infinity();

/// Text shrinks in steps, so that labels of one style share a few sizes in the glyph atlas.
constexpr float ShrinkStep = 0.94f;
constexpr int MostShrinkSteps = 40;

/// Text that fits exactly must not fail by rounding.
constexpr float Tolerance = 1.001f;

/// A character with its measures, in ems.
struct Letter {
    char32_t Code;
    float Kerning; ///< against the one before it
    TextLayout::Glyph Glyph;
};

struct Line {
    std::size_t Begin = 0;
    std::size_t End = 0; ///< spaces at the end are left out
    float Width = 0;
};

/// Lines of a text, in ems.
struct Paragraph {
    std::vector<Line> Lines;
    float Width = 0;
    bool BreaksWord = false;
};

std::vector<Letter> measure(std::string_view text, const Font& font, bool& lacksGlyph) {
    std::vector<Letter> letters;
    letters.reserve(text.size());
    for (const RichCharacter& character : ReadRichText(text)) {
        if (character.Code == '\r')
            continue;
        const Font& face = character.IsBold ? font.Bold() : font;
        const char32_t code = character.Code == '\t' ? ' ' : character.Code;
        Font::Glyph glyph = face.GlyphFor(code);
        if (glyph.Index == 0 && code != '\n') {
            lacksGlyph = true;
            glyph = face.GlyphFor('?');
        }
        const bool followsSameFace = !letters.empty() && letters.back().Glyph.Face == &face;
        const float kerning = followsSameFace ? face.Kerning(letters.back().Glyph.Index, glyph.Index) : 0;
        letters.push_back({code, kerning, {&face, glyph.Index, {}, glyph.Advance, character.IsStruck, character.Tint}});
    }
    return letters;
}

/// Adds as much as fits on one line, and gives the index at which the next begins: past the end after the last line.
std::size_t addLine(Paragraph& paragraph, const std::vector<Letter>& letters, std::size_t begin, float room) {
    Line line{begin, begin}, atLastBreak;
    std::size_t afterLastBreak = 0;
    float pen = 0;
    std::size_t i = begin;
    for (; i < letters.size() && letters[i].Code != '\n'; ++i) {
        const Letter& letter = letters[i];
        pen += letter.Glyph.Advance + (i > begin ? letter.Kerning : 0);
        if (letter.Code != ' ') {
            if (pen > room && line.End > begin) {
                paragraph.BreaksWord |= afterLastBreak == 0;
                paragraph.Lines.push_back(afterLastBreak ? atLastBreak : line);
                return afterLastBreak ? afterLastBreak : i;
            }
            line = {begin, i + 1, pen};
        }
        const bool isHyphen = letter.Code == '-' && i > begin && letters[i - 1].Code >= 'A';
        if ((letter.Code == ' ' || isHyphen) && line.End > begin) {
            atLastBreak = line;
            afterLastBreak = i + 1;
        }
    }
    paragraph.Lines.push_back(line);
    return i + 1;
}

Paragraph breakLines(const std::vector<Letter>& letters, float room) {
    Paragraph paragraph;
    for (std::size_t next = 0; next <= letters.size();) {
        next = addLine(paragraph, letters, next, room);
        paragraph.Width = std::max(paragraph.Width, paragraph.Lines.back().Width);
    }
    return paragraph;
}

/// One line counts as an em, which its letters fit in, so that a box need be no higher than its text's size.
Vec2 extentOf(const Paragraph& paragraph, float lineStep) {
    return {paragraph.Width, 1 + lineStep * static_cast<float>(Count(paragraph.Lines) - 1)};
}

void placeLine(TextLayout& layout, const std::vector<Letter>& letters, const Line& line, Vec2 pen) {
    for (std::size_t i = line.Begin; i < line.End; ++i) {
        pen.X += i > line.Begin ? letters[i].Kerning * layout.Size : 0;
        TextLayout::Glyph& glyph = layout.Glyphs.emplace_back(letters[i].Glyph);
        glyph.Pen = pen;
        glyph.Advance *= layout.Size;
        pen.X += glyph.Advance;
    }
}

} // namespace

TextLayout TextLayout::Of(std::string_view text, const TextStyle& style, const Rect& box) {
    TextLayout layout;
    const Font& font = style.Face ? *style.Face : Assets::Current().Get<Font>("text");
    const std::vector<Letter> letters = measure(text, font, layout.LacksGlyph);
    const float lineStep = font.LineHeight * style.LineSpacing;
    const Rect inner = style.Margins.Inside(box);
    const Vec2 room =
        Vec2{box.Width() > 0 ? inner.Width() : Unlimited, box.Height() > 0 ? inner.Height() : Unlimited} * Tolerance;

    Paragraph paragraph;
    Vec2 extent;
    layout.Size = style.Size;
    for (int step = 0;; ++step) {
        paragraph = breakLines(letters, style.Wrap ? room.X / layout.Size : Unlimited);
        extent = extentOf(paragraph, lineStep) * layout.Size;
        layout.IsCutOff = !letters.empty() && (paragraph.BreaksWord || extent.X > room.X || extent.Y > room.Y);
        if (!layout.IsCutOff || layout.Size <= style.MinSize || step == MostShrinkSteps)
            break;
        layout.Size = std::max(layout.Size * ShrinkStep, style.MinSize);
    }

    layout.Bounds = Aligned(extent, inner, style.Align);
    layout.LineCount = Count(paragraph.Lines);
    layout.Glyphs.reserve(letters.size());
    float baseline = layout.Bounds.Max.Y - (font.Ascent - (font.LineHeight - 1) / 2) * layout.Size;
    for (const Line& line : paragraph.Lines) {
        const float left = Aligned({line.Width * layout.Size, 0}, inner, style.Align).Min.X;
        placeLine(layout, letters, line, {left, baseline});
        baseline -= lineStep * layout.Size;
    }
    return layout;
}

} // namespace Ravelnor::Engine
