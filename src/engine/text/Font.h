#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Vec2.h"

#include <array>
#include <cstdint>
#include <unordered_map>

struct stbtt_fontinfo;

namespace Ravelnor::Engine {

/// The shape of a glyph in pixels, one byte of coverage each, top row first.
struct GlyphImage {
    int Width = 0;
    int Height = 0;

    /// From the pen on the baseline to the top left corner, with y up.
    int Left = 0;
    int Top = 0;

    std::vector<std::uint8_t> Coverage;

    /// A smooth band this many pixels wide round the shape. It is hollow, so as not to darken a letter that is fading.
    GlyphImage Outline(float width) const;
};

/// A typeface of the pack. Its measures are in ems: multiply them by the size of the text.
class Font : public Asset {
public:
    static constexpr std::string_view Kind = "font";

    struct Glyph {
        int Index = 0; ///< 0 when the font lacks the character
        float Advance = 0;
    };

    Font(const Json& entry, Assets& assets);
    ~Font() override;

    float Ascent = 0;
    float LineHeight = 0;

    /// The face whose name is this one's with "-bold", or else this one.
    const Font& Bold() const;

    Glyph GlyphFor(char32_t character) const { return character < latin.size() ? latin[character] : lookUp(character); }
    float Kerning(int leftGlyph, int rightGlyph) const;

    /// `shift` moves the shape right by a part of a pixel.
    GlyphImage Rasterise(int glyph, float pixelsPerEm, float shift) const;

private:
    Glyph lookUp(char32_t character) const;

    Assets& pack;
    std::unique_ptr<stbtt_fontinfo> face;
    float emsPerUnit = 0;
    std::array<Glyph, 256> latin;
    mutable std::unordered_map<std::uint32_t, float> kerning; // by pair; the font's own tables are slow to search
    mutable const Font* bold = nullptr;
};

} // namespace Ravelnor::Engine
