#include "engine/graphics/DrawList.h"

#include "engine/graphics/Texture.h"

#include <algorithm>
#include <tuple>

namespace Ravelnor::Engine {

namespace {

using Vertex = DrawList::Vertex;

/// Plain filtering starts to skip pixels beyond about this many of them to one of the screen.
constexpr float MostTexelsPerPixel = 1.8f;

/// The packer repeats each sprite's edge this far around it.
constexpr float Rim = 1;

/// A region is not reduced once it is this few pixels across: it would be mostly its neighbours.
constexpr float SmallestToReduce = 6;

constexpr int NoSlot = -1;

/// Vertices that a list has room for from the start.
constexpr std::size_t SmallestRoom = 4096;

float lengthSquared(Vec2 vector) {
    return vector.X * vector.X + vector.Y * vector.Y;
}

/// The level of detail for a region that is shown along these two edges. The sharper direction decides, so that a bar
/// which is squeezed sideways keeps its top and bottom.
int levelFor(const TextureRegion& region, Vec2 across, Vec2 up) {
    const Vec2 pixels = region.Pixels.Size();
    const Vec2 needed = pixels * pixels / (MostTexelsPerPixel * MostTexelsPerPixel);
    Vec2 shown{lengthSquared(across), lengthSquared(up)};
    float narrowest = std::min(pixels.X, pixels.Y);
    int level = 0;
    while (level + 1 < region.Source->Levels() && shown.X < needed.X && shown.Y < needed.Y &&
           narrowest >= SmallestToReduce) {
        ++level;
        shown = shown * 4;
        narrowest /= 2;
    }
    return level;
}

/// The centres of the outermost pixels of a level that hold nothing but the region and its rim.
Rect limitsOf(const Rect& region, int level) {
    const int block = 1 << level;
    const auto first = [=](float edge) { return static_cast<float>((ToInt(edge - Rim) + block - 1) >> level) + 0.5f; };
    const auto last = [=](float edge) { return static_cast<float>(ToInt(edge + Rim) >> level) - 0.5f; };
    return {{first(region.Min.X), first(region.Min.Y)}, {last(region.Max.X), last(region.Max.Y)}};
}

std::array<std::uint8_t, 4> bytesOf(Color color) {
    const auto channel = [](float value) {
        return static_cast<std::uint8_t>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f);
    };
    return {channel(color.R), channel(color.G), channel(color.B), channel(color.A)};
}

std::array<std::uint8_t, 4> premultiplied(Color tint) {
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.0f) : 0; };
    const float alpha = unit(tint.A) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(unit(value) * alpha + 0.5f); };
    return {channel(tint.R), channel(tint.G), channel(tint.B), channel(1)};
}

/// A quad with up to four corners cut off.
struct Polygon {
    std::array<Vertex, 12> Corners;
    std::size_t Size = 0;

    /// Keeps the side of an upright or level line that the sign points to.
    Polygon Cut(float Vec2::*axis, float line, float sign) const {
        Polygon kept;
        for (std::size_t i = 0; i < Size && kept.Size + 2 <= Corners.size(); ++i) {
            const Vertex& from = Corners[i];
            const Vertex& to = Corners[(i + 1) % Size];
            const float fromDepth = (from.Position.*axis - line) * sign;
            const float toDepth = (to.Position.*axis - line) * sign;
            if (fromDepth >= 0)
                kept.Corners[kept.Size++] = from;
            if (fromDepth * toDepth < 0) {
                const float t = fromDepth / (fromDepth - toDepth);
                Vertex& crossing = kept.Corners[kept.Size++] = from;
                crossing.Position = Lerp(from.Position, to.Position, t);
                crossing.Position.*axis = line;
                crossing.Texel = Lerp(from.Texel, to.Texel, t);
            }
        }
        return kept;
    }
};

} // namespace

void DrawList::Reset(Vec2 screenSize) {
    size = screenSize;
    Clip = {{}, screenSize};
    vertexCount = 0;
    batches.clear();
    partsMissed.clear();
    lastSheet = {};
}

void DrawList::AddSolid(const Affine& toScreen, const Rect& area, Color tint) {
    addQuad({}, toScreen, area, {{}, {}, premultiplied(tint)});
}

void DrawList::AddRegion(const TextureRegion& region, const Affine& toScreen, const Rect& area, Color tint) {
    addQuad(region.Pixels, toScreen, area, paintFor(region, toScreen, area.Size(), tint));
}

DrawList::Paint DrawList::paintFor(const TextureRegion& region, const Affine& toScreen, Vec2 shownSize, Color tint) {
    const Vec2 size = shownSize * Magnification;
    // A painted texture, such as a page of glyphs, has a single level.
    const int level =
        region.Source->Levels() > 1 ? levelFor(region, toScreen.XAxis * size.X, toScreen.YAxis * size.Y) : 0;
    if (tint != tintOf.first)
        tintOf = {tint, premultiplied(tint)};
    return {{region.Source, level}, limitsOf(region.Pixels, level), tintOf.second};
}

void DrawList::addQuad(const Rect& pixels, const Affine& toScreen, const Rect& area, const Paint& paint) {
    const auto& [sheet, limits, color] = paint;
    if (color.back() == 0)
        return;
    const Vec2 corner = toScreen.Point(area.Min);
    // Each corner is placed by itself, so that quads which share an edge agree on it to the last bit.
    const std::array<Vec2, 4> corners{corner, toScreen.Point({area.Max.X, area.Min.Y}), toScreen.Point(area.Max),
                                      toScreen.Point({area.Min.X, area.Max.Y})};
    const Rect bounds = Rect{corner, corner}.Including(corners[1]).Including(corners[2]).Including(corners[3]);
    const Rect seen = bounds.Intersection(Clip);
    if (seen.IsEmpty())
        return;
    // The sheet of the last quad is in.
    if (sheet.Source && !(sheet == lastSheet) && !sheet.Source->IsIn()) {
        if (std::find(partsMissed.begin(), partsMissed.end(), sheet.Source->LaterPart()) == partsMissed.end())
            partsMissed.push_back(sheet.Source->LaterPart());
        return;
    }

    const float reduction = sheet.Level == 0 ? 1 : 1 / static_cast<float>(1 << sheet.Level);
    const Vec2 topLeft = pixels.Min * reduction, bottomRight = pixels.Max * reduction;
    if (Flash != flashOf.first)
        flashOf = {Flash, bytesOf(Flash)};
    const std::array<std::uint8_t, 4> flash = flashOf.second;
    if (seen == bounds) {
        const float slot = static_cast<float>(slotFor(sheet));
        ++batches.back().QuadCount;
        const Quad quad{{{corners[0], {topLeft.X, bottomRight.Y}, limits, color, slot, flash},
                         {corners[1], bottomRight, limits, color, slot, flash},
                         {corners[2], {bottomRight.X, topLeft.Y}, limits, color, slot, flash},
                         {corners[3], topLeft, limits, color, slot, flash}}};
        std::copy(quad.begin(), quad.end(), more(quad.size()));
        return;
    }
    addClipped({{{corners[0], {topLeft.X, bottomRight.Y}, limits, color, 0, flash},
                 {corners[1], bottomRight, limits, color, 0, flash},
                 {corners[2], {bottomRight.X, topLeft.Y}, limits, color, 0, flash},
                 {corners[3], topLeft, limits, color, 0, flash}}},
               sheet, bounds);
}

void DrawList::addClipped(const Quad& quad, Sheet sheet, const Rect& bounds) {
    Polygon kept{{quad[0], quad[1], quad[2], quad[3]}, quad.size()};
    // An edge of the clip that the whole quad lies within cuts nothing.
    if (!(bounds.Min.X >= Clip.Min.X))
        kept = kept.Cut(&Vec2::X, Clip.Min.X, 1);
    if (!(bounds.Max.X <= Clip.Max.X))
        kept = kept.Cut(&Vec2::X, Clip.Max.X, -1);
    if (!(bounds.Min.Y >= Clip.Min.Y))
        kept = kept.Cut(&Vec2::Y, Clip.Min.Y, 1);
    if (!(bounds.Max.Y <= Clip.Max.Y))
        kept = kept.Cut(&Vec2::Y, Clip.Max.Y, -1);
    const auto& corners = kept.Corners;
    for (std::size_t i = 1; i + 1 < kept.Size; i += 2)
        append({corners[0], corners[i], corners[i + 1], corners[std::min(i + 2, kept.Size - 1)]}, sheet);
}

void DrawList::append(const Quad& quad, Sheet sheet) {
    const auto slot = static_cast<float>(slotFor(sheet));
    ++batches.back().QuadCount;
    Vertex* added = std::copy(quad.begin(), quad.end(), more(quad.size()));
    for (Vertex* vertex = added - quad.size(); vertex != added; ++vertex)
        vertex->Slot = slot;
}

DrawList::Vertex* DrawList::more(std::size_t count) {
    if (vertexCount + count > vertices.size())
        vertices.resize(std::max({vertices.size() * 2, vertexCount + count, SmallestRoom}));
    Vertex* added = vertices.data() + vertexCount;
    vertexCount += count;
    return added;
}

/// Begins a new batch if the last one has no room for a quad from this sheet.
int DrawList::slotFor(Sheet sheet) {
    if (!batches.empty() && batches.back().QuadCount < QuadsPerBatch) {
        Batch& batch = batches.back();
        if (!sheet.Source)
            return NoSlot;
        if (sheet == lastSheet)
            return lastSlot;
        const auto used = batch.Sheets.begin() + batch.SheetCount;
        auto slot = std::find(batch.Sheets.begin(), used, sheet);
        if (slot == batch.Sheets.end()) { // then a slot that only the batches before drew from
            int free = 0;
            while (free < TexturesPerBatch && (slotsDrawn >> free) & 1)
                ++free;
            slot = batch.Sheets.begin() + free;
        }
        if (slot != batch.Sheets.end()) {
            *slot = sheet;
            batch.SheetCount += slot == used;
            lastSheet = sheet;
            lastSlot = static_cast<int>(slot - batch.Sheets.begin());
            slotsDrawn |= 1u << lastSlot;
            return lastSlot;
        }
    }
    // The sheets of the batch before stay in their slots, where the device has them already.
    Batch next{static_cast<int>(vertexCount / 4)};
    if (!batches.empty())
        std::tie(next.SheetCount, next.Sheets) = std::pair(batches.back().SheetCount, batches.back().Sheets);
    batches.push_back(next);
    slotsDrawn = 0;
    lastSheet = {};
    return slotFor(sheet);
}

} // namespace Ravelnor::Engine
