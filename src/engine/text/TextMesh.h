#pragma once

#include "engine/core/Affine.h"
#include "engine/graphics/Texture.h"
#include "engine/text/TextLayout.h"

namespace Ravelnor::Engine {

class DrawList;

/// The quads that show a laid-out text, kept from frame to frame.
///
/// At rest its glyphs are rasterised for exactly the size that they have on the screen, and sit on its pixels. While
/// the scale is changing they are stretched from the size that they had, or from one of a few fixed sizes.
class TextMesh {
public:
    /// The layout or the style has changed.
    void Invalidate() { generation = Stale; }

    /// `tint` colours what no tag does, and its alpha fades everything. `shade` multiplies all the colours.
    void Draw(DrawList& list, const TextLayout& layout, const TextStyle& style, const Affine& toScreen, Color tint,
              Color shade);

private:
    static constexpr int Stale = -1;

    struct Quad {
        TextureRegion Region; ///< without a source for a plain stroke
        Rect Area;            ///< in pixels at the mesh's scale
        std::optional<Color> Tint;
    };

    float chooseScale(float shownScale, float textSize);
    void addGlyphs(const TextLayout& layout, float outline, std::optional<Color> tint);

    std::vector<Quad> quads;
    float scale = 0; // pixels to a unit of the layout
    int generation = Stale;
    float lastShownScale = 0;
    std::int64_t lastFrame = std::numeric_limits<std::int64_t>::min();
};

} // namespace Ravelnor::Engine
