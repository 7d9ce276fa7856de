#pragma once

#include "engine/Engine.h"
#include "engine/core/Host.h"

namespace Ravelnor::Hosts {

/// Where the game's screen lies on a surface of another size: as large as fits, in the middle, with bars beside it.
/// The game lays itself out once, as on a phone, so a window or page that is resized scales it.
struct Letterbox {
    Letterbox(const Screen& screen, int surfaceWidth, int surfaceHeight);

    /// The point of the game's screen under a point of the surface that is counted from its top left corner.
    Vec2 ToScreen(Vec2 onSurface) const;

    float Magnification() const { return Area.Height() / ScreenSize.Y; }

    Vec2 ScreenSize;
    Vec2 SurfaceSize;
    Rect Area; ///< in whole pixels of the surface, from its bottom left corner
};

} // namespace Ravelnor::Hosts
