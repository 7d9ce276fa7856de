#pragma once

#include "engine/core/Alignment.h"
#include "engine/core/Color.h"
#include "engine/core/Edges.h"

namespace Ravelnor::Engine {

class Font;

/// How a text is set in its box. Lengths are in the label's own units.
struct TextStyle {
    const Font* Face = nullptr; ///< the font called "text", unless set
    float Size = 12;

    /// A text that does not fit shrinks, down to this. The default is 9 points on a narrow phone.
    float MinSize = 8.5f;

    Alignment Align = Alignment::Center;
    bool Wrap = true;
    float LineSpacing = 1;
    Edges Margins;

    /// The width of the outline as a share of the size, so that it shrinks with the text.
    float Outline = 0;
    Color OutlineColor{0.08f, 0.06f, 0.12f};

    bool operator==(const TextStyle&) const = default;
};

} // namespace Ravelnor::Engine
