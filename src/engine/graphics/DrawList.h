#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Color.h"

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace Ravelnor::Engine {

class Sprite;
class Texture;
struct PackPart;
struct TextureRegion;

/// Everything that one frame shows, back to front, as quads in screen pixels with the origin at the bottom left.
///
/// Filling it needs no graphics device. A batch is one draw call and spans several textures, and quads are clipped
/// here and not by the device, so a frame takes very few. Each Add takes an `area` in any local units and the
/// placement that brings those to the screen. Tints have straight alpha.
class DrawList {
public:
    /// What every OpenGL ES 2 device has.
    static constexpr int TexturesPerBatch = 8;

    /// Vertices are numbered in 16 bits.
    static constexpr int QuadsPerBatch = 16'000;

    struct Vertex {
        Vec2 Position;
        Vec2 Texel;                        ///< in pixels of the sheet, from its top left
        Rect Limits;                       ///< filtering stays within these, clear of the neighbours on the page
        std::array<std::uint8_t, 4> Tint;  ///< premultiplied
        float Slot;                        ///< which of the batch's sheets; negative for plain colour
        std::array<std::uint8_t, 4> Flash; ///< a colour, not premultiplied, and how far the picture turns to it
    };

    /// A texture at one of its levels of detail.
    struct Sheet {
        const Texture* Source = nullptr;
        int Level = 0;
        bool operator==(const Sheet&) const = default;
    };

    /// Its sheets can include some that only earlier batches draw from: a batch begins with the sheets of the one
    /// before in the same slots, so that the device need not bind them again, and gives a new sheet a slot that none of
    /// its own quads use.
    struct Batch {
        int FirstQuad = 0;
        int QuadCount = 0;
        int SheetCount = 0;
        std::array<Sheet, TexturesPerBatch> Sheets;
    };

    Color Background{0, 0, 0, 1};

    /// How many real pixels a host shows for one of the screen's. Text and levels of detail are chosen for those.
    float Magnification = 1;

    /// Nothing is drawn outside this. Whoever narrows it, as a scroll view does, puts it back afterwards.
    Rect Clip;

    /// The light parts of what is added turn towards this colour by its alpha, before the tint, and the dark outline
    /// stays: a hit lights a figure of any colour up. Whoever sets it puts back the clear default afterwards.
    Color Flash{1, 1, 1, 0};

    /// Empties the list for a new frame, and keeps its memory.
    void Reset(Vec2 screenSize);

    /// The later parts of the pack whose pages were to be drawn before they had come, and were left out.
    const std::vector<const PackPart*>& PartsMissed() const { return partsMissed; }

    void AddSolid(const Affine& toScreen, const Rect& area, Color tint);

    /// A piece of a texture, such as a glyph.
    void AddRegion(const TextureRegion& region, const Affine& toScreen, const Rect& area, Color tint);

    /// The whole sprite, clear margins included, stretched over the area.
    void AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint);

    /// Only a part of what AddSprite draws, given in fractions of the area: {{0, 0}, {0.3f, 1}} is the left 30%.
    void AddFilled(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Rect& fractions, Color tint);

    /// The middle is stretched and the borders are not. They shrink, in proportion, in an area too small for them.
    void AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint, float borderScale = 1);

    /// The sprite at its own size, repeated from the area's bottom left corner. Only tiles in sight cost anything.
    void AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint);

    bool IsInSight(const Rect& onScreen) const { return !Clip.Intersection(onScreen).IsEmpty(); }

    Vec2 ScreenSize() const { return size; }
    /// Four to a quad, in order round it; valid until the next quad is added.
    std::span<const Vertex> Vertices() const { return {vertices.data(), vertexCount}; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    using Quad = std::array<Vertex, 4>;

    /// What a quad is painted with. All the pieces of one sprite share it, so that they match where they meet.
    struct Paint {
        Sheet From;
        Rect Limits;
        std::array<std::uint8_t, 4> Tint;
    };

    /// For a region that is shown at this size in local units.
    Paint paintFor(const TextureRegion& region, const Affine& toScreen, Vec2 shownSize, Color tint);

    void addPart(const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& area, const Paint& paint);
    void addQuad(const Rect& pixels, const Affine& toScreen, const Rect& area, const Paint& paint);
    void addClipped(const Quad& quad, Sheet sheet, const Rect& bounds);
    void append(const Quad& quad, Sheet sheet);
    int slotFor(Sheet sheet);

    Vec2 size;
    /// Room for so many more vertices at the end of the list.
    Vertex* more(std::size_t count);

    std::vector<Vertex> vertices; ///< the list's are the first vertexCount; the rest is room kept from earlier frames
    std::size_t vertexCount = 0;
    std::vector<Batch> batches;
    std::vector<const PackPart*> partsMissed;

    // The sheet of the last textured quad and its place in the last batch, the usual one for the next quad.
    Sheet lastSheet;
    int lastSlot = 0;
    unsigned slotsDrawn = 0; ///< of the last batch, those that its own quads use, a bit each

    // The bytes of the last flash and the last tint asked for: the next quad mostly has the same.
    std::pair<Color, std::array<std::uint8_t, 4>> flashOf{{1, 1, 1, 0}, {255, 255, 255, 0}};
    std::pair<Color, std::array<std::uint8_t, 4>> tintOf{{0, 0, 0, 0}, {0, 0, 0, 0}};
};

} // namespace Ravelnor::Engine
