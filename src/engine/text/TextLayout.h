#pragma once

#include "engine/text/TextStyle.h"

#include <optional>
#include <string_view>
#include <vector>

namespace Ravelnor::Engine {

/// Where each glyph of a text stands in its box. It is the same at every resolution of the screen.
struct TextLayout {
    struct Glyph {
        const Font* Face;
        int Index;
        Vec2 Pen; ///< on the baseline
        float Advance;
        bool IsStruck;
        std::optional<Color> Tint;
    };

    /// Breaks rich text into lines at the largest size that fits. A box of no width or no height sets no limit that
    /// way.
    static TextLayout Of(std::string_view text, const TextStyle& style, const Rect& box);

    std::vector<Glyph> Glyphs;
    float Size = 0;
    int LineCount = 0;

    /// Around the letters, without the leading above the first line and below the last.
    Rect Bounds;

    /// Even at its smallest size it runs over the box, or a word had to be broken.
    bool IsCutOff = false;

    /// A character that the font does not have is shown as a question mark.
    bool LacksGlyph = false;
};

} // namespace Ravelnor::Engine
