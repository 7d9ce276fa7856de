#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/text/TextBlock.h"

namespace Ravelnor::Engine {

/// Text in a canvas element; see TextBlock for the text and its style. The pointer passes through it unless content
/// says otherwise.
class Label : public Graphic, public TextBlock {
public:
    Label() { RaycastTarget = false; }

    /// How the text lies in the rectangle as it is now.
    const TextLayout& LaidOut() { return layOut(Transform().LocalRect()); }

    void Draw(DrawList& list, Color shade) override;
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override { checkText(check); }
};

} // namespace Ravelnor::Engine
