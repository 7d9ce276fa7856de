#include "engine/text/Font.h"

#include "engine/core/Numbers.h"

#define STB_TRUETYPE_IMPLEMENTATION
#define STBTT_STATIC
#pragma GCC diagnostic ignored "-Wunused-function"
#include <stb/stb_truetype.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace Ravelnor::Engine {

namespace {

constexpr float Opaque = 255;

/// Edges are blended in the screen's own, non-linear colours, which makes thin light strokes on dark panels look faint.
constexpr float EdgeGamma = 0.78f;

void strengthenEdges(GlyphImage& image) {
    for (std::uint8_t& cover : image.Coverage)
        if (cover > 0 && cover < Opaque)
            cover = static_cast<std::uint8_t>(std::pow(static_cast<float>(cover) / Opaque, EdgeGamma) * Opaque);
}

/// The square of pixels that an edge pixel's disc can reach, worked out once for a whole outline: how far each lies
/// from the middle, row by row, and in each row how far either way a disc of the widest radius still covers any.
struct DiscReach {
    DiscReach(int reach, float widestRadius) : Reach(reach) {
        const int side = 2 * reach + 1;
        Distances.reserve(static_cast<std::size_t>(side * side));
        for (int dy = -reach; dy <= reach; ++dy) {
            int span = -1;
            for (int dx = -reach; dx <= reach; ++dx) {
                Distances.push_back(std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                if (Distances.back() < widestRadius)
                    span = std::max(span, std::abs(dx));
            }
            Spans.push_back(span);
        }
    }

    int Reach;
    std::vector<float> Distances;
    std::vector<int> Spans;
};

/// Raises the image's coverage to that of a disc around one of its pixels. Pixels beyond the row's span would get
/// no coverage from any disc of the outline, so they are left alone.
void stampDisc(GlyphImage& image, int x, int y, float radius, const DiscReach& disc) {
    const int side = 2 * disc.Reach + 1;
    for (int dy = -disc.Reach; dy <= disc.Reach; ++dy) {
        const int row = dy + disc.Reach;
        const int span = disc.Spans[static_cast<std::size_t>(row)];
        std::uint8_t* middle = &image.Coverage[static_cast<std::size_t>((y + dy) * image.Width + x)];
        const float* distance = &disc.Distances[static_cast<std::size_t>(row * side + disc.Reach)];
        for (int dx = -span; dx <= span; ++dx) {
            const float cover = std::clamp(radius - distance[dx], 0.0f, 1.0f);
            middle[dx] = std::max(middle[dx], static_cast<std::uint8_t>(cover * Opaque));
        }
    }
}

} // namespace

GlyphImage GlyphImage::Outline(float width) const {
    const int rim = ToInt(std::ceil(width));
    GlyphImage outline{Width + 2 * rim, Height + 2 * rim, Left - rim, Top + rim};
    outline.Coverage.resize(static_cast<std::size_t>(outline.Width * outline.Height));
    const auto at = [this](int x, int y) {
        return x >= 0 && x < Width && y >= 0 && y < Height ? Coverage[static_cast<std::size_t>(y * Width + x)] : 0;
    };
    // A pixel's coverage says how far into it the edge lies.
    const DiscReach disc(rim, width + 1); // an edge pixel's own coverage widens its disc by up to a pixel
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (at(x, y) > 0 && std::min({at(x, y), at(x - 1, y), at(x + 1, y), at(x, y - 1), at(x, y + 1)}) < Opaque)
                stampDisc(outline, x + rim, y + rim, width + static_cast<float>(at(x, y)) / Opaque, disc);
    for (int y = 0; y < Height; ++y)
        for (int x = 0; x < Width; ++x)
            if (at(x, y) == Opaque)
                outline.Coverage[static_cast<std::size_t>((y + rim) * outline.Width + x + rim)] = 0;
    return outline;
}

Font::Font(const Json& entry, Assets& assets) : pack(assets), face(std::make_unique<stbtt_fontinfo>()) {
    if (!stbtt_InitFont(face.get(), reinterpret_cast<const unsigned char*>(assets.Data(entry).data()), 0))
        throw std::runtime_error("a font of the asset pack is damaged");
    emsPerUnit = stbtt_ScaleForMappingEmToPixels(face.get(), 1);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(face.get(), &ascent, &descent, &gap);
    Ascent = static_cast<float>(ascent) * emsPerUnit;
    LineHeight = static_cast<float>(ascent - descent + gap) * emsPerUnit;
    for (char32_t character = 0; character < latin.size(); ++character)
        latin[character] = lookUp(character);
}

Font::~Font() = default;

const Font& Font::Bold() const {
    if (!bold) {
        const Font* heavier = pack.Find<Font>(Name + "-bold");
        bold = heavier ? heavier : this;
    }
    return *bold;
}

float Font::Kerning(int leftGlyph, int rightGlyph) const {
    const auto [pair, isNew] =
        kerning.try_emplace(static_cast<std::uint32_t>(leftGlyph) << 16 | static_cast<std::uint32_t>(rightGlyph));
    if (isNew)
        pair->second = static_cast<float>(stbtt_GetGlyphKernAdvance(face.get(), leftGlyph, rightGlyph)) * emsPerUnit;
    return pair->second;
}

GlyphImage Font::Rasterise(int glyph, float pixelsPerEm, float shift) const {
    const float scale = pixelsPerEm * emsPerUnit;
    int left = 0, top = 0, right = 0, bottom = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(face.get(), glyph, scale, scale, shift, 0, &left, &top, &right, &bottom);
    GlyphImage image{right - left, bottom - top, left, -top};
    image.Coverage.resize(static_cast<std::size_t>(image.Width * image.Height));
    if (!image.Coverage.empty())
        stbtt_MakeGlyphBitmapSubpixel(face.get(), image.Coverage.data(), image.Width, image.Height, image.Width, scale,
                                      scale, shift, 0, glyph);
    strengthenEdges(image);
    return image;
}

Font::Glyph Font::lookUp(char32_t character) const {
    const int index = stbtt_FindGlyphIndex(face.get(), static_cast<int>(character));
    int advance = 0;
    stbtt_GetGlyphHMetrics(face.get(), index, &advance, nullptr);
    return {index, static_cast<float>(advance) * emsPerUnit};
}

} // namespace Ravelnor::Engine
