/*
 * Works out the rectangle that a sprite fills in local units, and adds it to the draw list in the
 * way that Mode chooses. Bounds and Draw share that rectangle and the mirroring; only Draw widens
 * it for Endless.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"
#include "engine/scene/Fields.h"

namespace Ravelnor::Engine {

namespace {

/// The row of whole tiles that reaches across the screen, in step with the one at the sprite's own place.
Rect rowInSight(const Sprite& sprite, Rect area, const Affine& toScreen, const Rect& screen) {
    // The screen in the sprite's own coordinates. A placement that cannot be inverted, such as one
    // scaled to zero, falls back to the identity.
    const Rect seen = toScreen.Inverse().value_or(Affine{}).Bounds(screen);
    const float width = sprite.Size().X;
    // Moves by whole tiles only, so the pattern does not slide with the camera: with a left edge
    // at -1, a width of 2 and a view from 4.5, the row starts at 3.
    area.Min.X = sprite.Area.Min.X + std::floor((seen.Min.X - sprite.Area.Min.X) / width) * width;
    area.Max.X = seen.Max.X + width;
    return area;
}

} // namespace

Vec2 SpriteRenderer::Size() const {
    return chosenSize.value_or(Picture ? Picture->Size() : Vec2{});
}

Rect SpriteRenderer::area() const {
    if (!Picture)
        return {};
    // Scales both corners about the pivot at the origin: a sprite from -1 to 3, set to twice its
    // width, reaches from -2 to 6.
    const Vec2 stretch{Size().X / Picture->Size().X, Size().Y / Picture->Size().Y};
    return {Picture->Area.Min * stretch, Picture->Area.Max * stretch};
}

Rect SpriteRenderer::Bounds() const {
    return mirrored(Owner().World(), FlipX, FlipY).Bounds(area());
}

void SpriteRenderer::Draw(DrawList& list, const Affine& toScreen) const {
    if (!Picture)
        return;
    const Affine placement = mirrored(toScreen, FlipX, FlipY);
    switch (Mode) {
    case SpriteMode::Simple: return list.AddSprite(*Picture, placement, area(), Tint);
    case SpriteMode::Sliced: return list.AddSliced(*Picture, placement, area(), Tint);
    case SpriteMode::Tiled: return list.AddTiled(*Picture, placement, area(), Tint);
    case SpriteMode::Endless:
        // The row is measured with the mirrored placement that it is drawn with, or a flipped
        // sprite would be extended towards the wrong side.
        return list.AddTiled(*Picture, placement, rowInSight(*Picture, area(), placement, list.Clip), Tint);
    }
}

void SpriteRenderer::Describe(Fields& fields) {
    Renderer::Describe(fields);
    fields("sprite", Picture)("mode", Mode)("size", chosenSize)("flipX", FlipX)("flipY", FlipY);
}

} // namespace Ravelnor::Engine
