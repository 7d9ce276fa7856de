/*
 * Fits the game's screen into a surface at one scale for both axes, and maps points of the surface
 * back.
 */
#include "host/Letterbox.h"

namespace Ravelnor::Hosts {

Letterbox::Letterbox(const Screen& screen, int surfaceWidth, int surfaceHeight)
    : ScreenSize(screen.Size()), SurfaceSize{static_cast<float>(std::max(surfaceWidth, 1)),
                                             static_cast<float>(std::max(surfaceHeight, 1))} {
    // The tighter axis decides: a 1080x1920 screen on a 1000x960 surface gets scale 0.5, an area
    // of 540x960 and its corner at (230, 0).
    const float scale = std::min(SurfaceSize.X / ScreenSize.X, SurfaceSize.Y / ScreenSize.Y);
    const Vec2 size{std::max(std::round(ScreenSize.X * scale), 1.0f), std::max(std::round(ScreenSize.Y * scale), 1.0f)};
    const Vec2 corner{std::floor((SurfaceSize.X - size.X) / 2), std::floor((SurfaceSize.Y - size.Y) / 2)};
    Area = {corner, corner + size};
}

Vec2 Letterbox::ToScreen(Vec2 onSurface) const {
    // Flips y, since Area counts from the bottom. Points on the bars give results outside the
    // screen, which are not clamped.
    const Vec2 inArea = Vec2{onSurface.X, SurfaceSize.Y - onSurface.Y} - Area.Min;
    return {inArea.X * ScreenSize.X / Area.Width(), inArea.Y * ScreenSize.Y / Area.Height()};
}

} // namespace Ravelnor::Hosts
