/*
 * Paints glyphs into one shared texture on demand and remembers where each one lies. Find
 * rasterises a key the first time it is asked for, and paint puts the image on a shelf, a strip
 * that fills from left to right. Run empties everything in the layout phase once the shelves pass
 * three quarters of the limit, and raises the generation so that holders of old entries know to
 * ask again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/core/Numbers.h"
#include "engine/core/Runtime.h"
#include "engine/text/Font.h"

#include <utility>

namespace Ravelnor::Engine {

namespace {

/// Clear pixels round a glyph, so that its edge fades out when it is drawn scaled.
constexpr int Rim = 1;
// Heights are rounded up to this step so that glyphs of similar height share a shelf.
constexpr int ShelfHeightStep = 8;

/// What is left beyond this is for the frame in which it is passed.
constexpr int NearlyFull = GlyphAtlas::Side * 3 / 4;

float inPixels(int subpixels) {
    return static_cast<float>(subpixels) / GlyphAtlas::Subpixels;
}

Rect rectOf(int x, int y, int width, int height) {
    return {{static_cast<float>(x), static_cast<float>(y)},
            {static_cast<float>(x + width), static_cast<float>(y + height)}};
}

} // namespace

GlyphAtlas& GlyphAtlas::Current() {
    return Runtime::Current().Use<GlyphAtlas>();
}

const GlyphAtlas::Entry& GlyphAtlas::Find(const Key& key) {
    // The entry is stored before anything is painted. A glyph with no pixels, or one that found no
    // room, stays as an empty entry and is not rasterised again until the atlas is cleared.
    const auto [found, isNew] = entries.try_emplace(key);
    if (isNew) {
        const GlyphImage image = key.Face->Rasterise(key.Glyph, inPixels(key.Size), inPixels(key.Shift));
        if (!image.Coverage.empty())
            found->second = paint(key.Outline > 0 ? image.Outline(inPixels(key.Outline)) : image);
    }
    return found->second;
}

void GlyphAtlas::Run(Phase phase) {
    if (phase != Phase::Layout || rowsUsed <= NearlyFull)
        return;
    texture.Clear();
    entries.clear();
    shelves.clear();
    rowsUsed = 0;
    ++generation;
}

std::size_t GlyphAtlas::Hash::operator()(const Key& key) const {
    std::size_t hash = std::hash<const Font*>()(key.Face);
    for (const int part : {key.Glyph, key.Size, key.Outline, key.Shift})
        hash = hash * 1009 + static_cast<std::size_t>(part);
    return hash;
}

GlyphAtlas::Entry GlyphAtlas::paint(const GlyphImage& image) {
    const int width = image.Width + 2 * Rim, height = image.Height + 2 * Rim;
    Shelf* shelf = shelfFor(width, height);
    if (!shelf)
        return {};
    const int left = std::exchange(shelf->Used, shelf->Used + width);
    for (int y = 0; y < image.Height; ++y)
        std::copy_n(image.Coverage.begin() + y * image.Width, image.Width,
                    texture.PaintRow(shelf->Top + Rim + y) + left + Rim);
    // The region takes in the rim, so the area does too. With y up, an image 12 high with Top 9
    // becomes 14 high and spans from 9 + 1 - 14 = -4 to 10.
    return {{&texture, rectOf(left, shelf->Top, width, height)},
            rectOf(image.Left - Rim, image.Top + Rim - height, width, height)};
}

GlyphAtlas::Shelf* GlyphAtlas::shelfFor(int width, int height) {
    // Rounds up to the step: 17 becomes 24, and 24 stays 24.
    height = (height + ShelfHeightStep - 1) / ShelfHeightStep * ShelfHeightStep;
    for (Shelf& shelf : shelves)
        if (shelf.Height == height && shelf.Used + width <= Side)
            return &shelf;
    if (width > Side || rowsUsed + height > Side)
        return nullptr;
    shelves.push_back({std::exchange(rowsUsed, rowsUsed + height), height, 0});
    while (texture.Height() < rowsUsed)
        texture.GrowTo(texture.Height() * 2);
    // Good only until the next shelf is added, which may move the list.
    return &shelves.back();
}

} // namespace Ravelnor::Engine
