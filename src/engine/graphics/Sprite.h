#pragma once

#include "engine/assets/Assets.h"
#include "engine/graphics/Texture.h"

#include <span>

namespace Ravelnor::Engine {

/// A picture from an atlas page. Its measures are in game units and need no graphics device.
class Sprite : public Asset {
public:
    static constexpr std::string_view Kind = "sprite";

    Sprite(const Json& entry, Assets& assets);

    /// The edges that keep their size when it is drawn in nine slices.
    struct Borders {
        float Left = 0;
        float Top = 0;
        float Right = 0;
        float Bottom = 0;
    };

    Rect Area;    ///< the whole picture, with its pivot at the origin
    Rect Painted; ///< what is left of that without the clear margins; the region holds just this
    TextureRegion Region;
    Borders Border;

    Vec2 Size() const { return Area.Size(); }
    /// False while its page waits for its part of the pack.
    bool IsIn() const { return Region.Source->IsIn(); }
    bool HasBorder() const { return Border.Left + Border.Top + Border.Right + Border.Bottom > 0; }
};

/// True when every one of the pictures is in. The parts of those that are not are asked for before the others, for
/// something waits for them.
bool PicturesAreIn(std::span<const Sprite* const> pictures);

} // namespace Ravelnor::Engine
