/*
 * Turns a laid-out text into quads of glyph atlas regions and adds them to a draw list. Draw gets
 * a raster scale from chooseScale, has addGlyphs rebuild the quads when that scale or the atlas
 * generation differs from the kept one, and then adds them with their colours. A changed layout or
 * style is not noticed here, so Invalidate must come first. The tint and the shade are applied
 * last and can change in every frame without a rebuild.
 */
#include "engine/text/TextMesh.h"

#include "engine/core/Runtime.h"
#include "engine/graphics/DrawList.h"
#include "engine/text/GlyphAtlas.h"

namespace Ravelnor::Engine {

namespace {

// Sizes of an em, in pixels. Larger text is magnified, and smaller text is not drawn.
constexpr float LargestRaster = 192;
constexpr float SmallestShown = 1;

/// Below this, letters that began on whole pixels would be spaced unevenly, and are rasterised where they fall.
constexpr float LargestShifted = 28;

/// How far glyphs may be stretched while the scale changes.
constexpr float LeastStretch = 0.5f;
constexpr float MostStretch = 1.25f;

// In ems.
constexpr float StrokeHeight = 0.3f;
constexpr float StrokeWidth = 0.09f;

bool isSame(float a, float b) {
    return std::abs(a - b) <= b * 1e-4f;
}

int inSubpixels(float pixels) {
    return ToInt(std::round(pixels * GlyphAtlas::Subpixels));
}

// At 20 pixels to an em the stroke is 2 pixels thick, rounded from 1.8, and its lower edge lies 5
// pixels above the rounded baseline, from 0.3 * 20 - 1.
Rect strokeThrough(const TextLayout::Glyph& glyph, float scale, float pixelsPerEm, float outline) {
    const float width = std::max(std::round(StrokeWidth * pixelsPerEm), 1.0f);
    const float bottom = std::round(glyph.Pen.Y * scale) + std::round(StrokeHeight * pixelsPerEm - width / 2);
    // To the next pixel, because kerning can leave a little gap before the next letter.
    return {{std::floor(glyph.Pen.X * scale) - outline, bottom - outline},
            {std::ceil((glyph.Pen.X + glyph.Advance) * scale) + outline, bottom + width + outline}};
}

} // namespace

void TextMesh::Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& toScreen,
                    Color tint, Color shade) {
    const float shownScale = std::max(toScreen.XAxis.Length(), toScreen.YAxis.Length()) * list.Magnification;
    const float wanted = chooseScale(shownScale, layout.Size);
    // Negated, so that a scale that is not a number draws nothing either.
    if (!(shownScale * layout.Size >= SmallestShown))
        return;
    // The generation is read before any glyph is looked up, so if a lookup changes it, the next
    // Draw builds again.
    if (const int current = GlyphAtlas::Current().Generation(); current != generation || !isSame(wanted, scale)) {
        generation = current;
        scale = wanted;
        quads.clear();
        // All the outlines lie behind all the letters.
        if (style.Outline > 0)
            addGlyphs(layout, std::max(style.Outline * layout.Size * scale, 1.0f), style.OutlineColor);
        addGlyphs(layout, 0, std::nullopt);
    }

    Affine placement{toScreen.XAxis / scale, toScreen.YAxis / scale, toScreen.Origin};
    if (const Vec2 inPixels = placement.Origin * list.Magnification; isSame(shownScale, scale))
        placement.Origin = Vec2{std::round(inPixels.X), std::round(inPixels.Y)} / list.Magnification;
    for (const Quad& quad : quads) {
        const Color color = (quad.Tint ? quad.Tint->WithAlpha(quad.Tint->A * tint.A) : tint) * shade;
        if (quad.Region.Source)
            list.AddRegion(quad.Region, placement, quad.Area, color);
        else
            list.AddSolid(placement, quad.Area, color);
    }
}

float TextMesh::chooseScale(float shownScale, float textSize) {
    const std::int64_t frame = Runtime::Current().Timing().Frame;
    // Text that was not drawn in this frame or the one before counts as at rest, and so first
    // appears at its exact scale.
    const bool isChanging = lastFrame >= frame - 1 && !isSame(shownScale, lastShownScale);
    lastFrame = frame;
    lastShownScale = shownScale;

    float chosen = shownScale;
    // Quads built at scale 2 are kept for shown scales from 1 to 2.5. Beyond that the em goes up
    // to a power of two in pixels: 40 becomes 64, and 150 would become 256 but is held to 192.
    if (isChanging && shownScale >= scale * LeastStretch && shownScale <= scale * MostStretch)
        chosen = scale;
    else if (isChanging)
        chosen = std::exp2(std::ceil(std::log2(shownScale * textSize))) / textSize;
    return std::min(chosen, LargestRaster / textSize);
}

void TextMesh::addGlyphs(const TextLayout& layout, float outline, std::optional<Color> tint) {
    GlyphAtlas& atlas = GlyphAtlas::Current();
    const float pixelsPerEm = layout.Size * scale;
    for (const TextLayout::Glyph& glyph : layout.Glyphs) {
        const float exactX = glyph.Pen.X * scale;
        // At 20 pixels to an em, a pen at 10.6 gives pixel 10 and leaves 0.6 to the shift. At 40
        // it gives pixel 11 and no shift.
        const float x = pixelsPerEm > LargestShifted ? std::round(exactX) : std::floor(exactX);
        const int shift = pixelsPerEm > LargestShifted ? 0 : ToInt((exactX - x) * GlyphAtlas::Subpixels);
        const GlyphAtlas::Entry& entry =
            atlas.Find({glyph.Face, glyph.Index, inSubpixels(pixelsPerEm), inSubpixels(outline), shift});

        const Vec2 pen{x, std::round(glyph.Pen.Y * scale)};
        const std::optional<Color>& color = tint ? tint : glyph.Tint;
        if (entry.Region.Source)
            quads.push_back({entry.Region, {entry.Area.Min + pen, entry.Area.Max + pen}, color});
        // A glyph without a region still gets its stroke, so that the line does not break there.
        if (glyph.IsStruck)
            quads.push_back({{}, strokeThrough(glyph, scale, pixelsPerEm, std::round(outline)), color});
    }
}

} // namespace Ravelnor::Engine
