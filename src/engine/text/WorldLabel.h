#pragma once

#include "engine/graphics/Renderer.h"
#include "engine/text/TextBlock.h"

namespace Ravelnor::Engine {

/// Text that stands in the world and is sorted with the sprites; see TextBlock for the text and its style. Its size is
/// in world units. It is aligned on its object's position, and its lines end only where the text says.
class WorldLabel : public Renderer, public TextBlock {
public:
    WorldLabel() { Style.Size = 0.25f; }

    Rect Bounds() const override;
    void Draw(DrawList& list, const Affine& toScreen) const override { drawText(list, {}, toScreen, Tint, {}); }
    void Describe(Fields& fields) override;
    void Check(ContentCheck& check) const override { checkText(check); }
};

} // namespace Ravelnor::Engine
