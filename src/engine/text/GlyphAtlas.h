#pragma once

#include "engine/core/System.h"
#include "engine/graphics/Texture.h"

#include <unordered_map>

namespace Ravelnor::Engine {

class Font;
struct GlyphImage;

/// The texture that glyphs are painted on when they are first drawn at a size. It grows up to a limit, and when it is
/// nearly full it starts afresh between two frames with only what is still being shown.
class GlyphAtlas : public System {
public:
    static constexpr int Side = 2048;

    /// Sizes, outlines and shifts are counted in parts of a pixel.
    static constexpr int Subpixels = 4;

    struct Key {
        const Font* Face;
        int Glyph;
        int Size;
        int Outline; ///< 0 for the letter itself
        int Shift;
        bool operator==(const Key&) const = default;
    };

    struct Entry {
        TextureRegion Region; ///< without a source when there is nothing to draw
        Rect Area;            ///< in pixels from the pen
    };

    static GlyphAtlas& Current();

    const Entry& Find(const Key& key);

    /// Changes when the entries that were handed out are no longer good.
    int Generation() const { return generation; }
    int GlyphCount() const { return static_cast<int>(entries.size()); }

    void Run(Phase phase) override;

private:
    /// A strip of the texture, filled from the left with glyphs of about one height.
    struct Shelf {
        int Top;
        int Height;
        int Used;
    };
    struct Hash {
        std::size_t operator()(const Key& key) const;
    };

    Entry paint(const GlyphImage& image);
    Shelf* shelfFor(int width, int height);

    Texture texture{Side, Side / 16};
    std::unordered_map<Key, Entry, Hash> entries;
    std::vector<Shelf> shelves;
    int rowsUsed = 0;
    int generation = 0;
};

} // namespace Ravelnor::Engine
