/*
 * Turns sprites into quads for the draw list. Whole, filled, sliced and tiled sprites all end in
 * addPart, which drops the clear margins, finds the matching pixels on the sheet and hands one
 * quad to addQuad. Rectangles are passed between these steps as fractions of one another, so the
 * same part can be found in the sprite's own area, on the sheet and in local units.
 */
#include "engine/graphics/DrawList.h"
#include "engine/graphics/Sprite.h"

namespace Ravelnor::Engine {

namespace {

/// More tiles than this in sight are too small to make out.
constexpr float MostTiles = 4096;

constexpr Rect Whole{{0, 0}, {1, 1}};

Vec2 divided(Vec2 a, Vec2 b) {
    return {a.X / b.X, a.Y / b.Y};
}

Rect fractionsOf(const Rect& inner, const Rect& outer) {
    return {divided(inner.Min - outer.Min, outer.Size()), divided(inner.Max - outer.Min, outer.Size())};
}

/// Fractions of exactly 0 and 1 give exactly the outer edges.
Rect partOf(const Rect& outer, const Rect& fractions) {
    // Weighting both edges, rather than adding a share of the size to Min, keeps rounding from
    // moving the far edge at a fraction of 1.
    const auto at = [&](Vec2 t) { return outer.Min * (Vec2{1, 1} - t) + outer.Max * t; };
    return {at(fractions.Min), at(fractions.Max)};
}

/// The lines that cut a rectangle into nine, as the four points on its diagonal where they cross.
std::array<Vec2, 4> cuts(const Rect& rect, const Sprite::Borders& border, float scale) {
    return {rect.Min, rect.Min + Vec2{border.Left, border.Bottom} * scale,
            rect.Max - Vec2{border.Right, border.Top} * scale, rect.Max};
}

Rect cell(const std::array<Vec2, 4>& lines, std::size_t column, std::size_t row) {
    return {{lines[column].X, lines[row].Y}, {lines[column + 1].X, lines[row + 1].Y}};
}

} // namespace

void DrawList::AddSprite(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint) {
    AddFilled(sprite, toScreen, area, Whole, tint);
}

void DrawList::AddFilled(const Sprite& sprite, const Affine& toScreen, const Rect& area, const Rect& fractions,
                         Color tint) {
    const Rect shown = fractions.Intersection(Whole);
    // The paint is chosen for the whole sprite's stretch and not for the part shown, so a bar
    // keeps its level of detail as it empties.
    const Vec2 stretch = divided(area.Size(), sprite.Size());
    addPart(sprite, partOf(sprite.Area, shown), toScreen, partOf(area, shown),
            paintFor(sprite.Region, toScreen, sprite.Painted.Size() * stretch, tint));
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint,
                         float borderScale) {
    if (area.IsEmpty() || !IsInSight(toScreen.Bounds(area)))
        return;
    const Sprite::Borders& border = sprite.Border;
    // A direction without borders sets no limit, and dividing by its zero sum is avoided.
    const auto room = [&](float length, float borders) { return borders > 0 ? length / borders : borderScale; };
    // One scale serves both directions, so corners keep their shape. With left and right borders
    // of 20 each in an area 30 wide, room gives 0.75: each border shrinks to 15 and the middle
    // column has no width left.
    const float scale = std::min(
        {borderScale, room(area.Width(), border.Left + border.Right), room(area.Height(), border.Top + border.Bottom)});
    const auto from = cuts(sprite.Area, border, 1);
    const auto to = cuts(area, border, scale);
    const Paint paint = paintFor(sprite.Region, toScreen, sprite.Painted.Size() * scale, tint);
    for (std::size_t row = 0; row < 3; ++row)
        for (std::size_t column = 0; column < 3; ++column)
            addPart(sprite, cell(from, column, row), toScreen, cell(to, column, row), paint);
}

void DrawList::AddTiled(const Sprite& sprite, const Affine& toScreen, const Rect& area, Color tint) {
    const std::optional<Affine> fromScreen = toScreen.Inverse();
    // The clip is brought into local units to find the tiles worth visiting. Under a rotation its
    // bounds take in more than is visible, and addQuad drops the surplus.
    const Rect seen = fromScreen ? area.Intersection(fromScreen->Bounds(Clip)) : Rect{};
    const Vec2 tile = sprite.Size();
    const Vec2 first = divided(seen.Min - area.Min, tile), end = divided(seen.Max - area.Min, tile);
    // Written as a negated comparison so that NaN, which a sprite of zero size can cause, also
    // returns here, before the loop bounds are turned into integers.
    if (seen.IsEmpty() || !(std::ceil(end.X - first.X) * std::ceil(end.Y - first.Y) <= MostTiles))
        return;
    const auto corner = [&](int column, int row) {
        return area.Min + tile * Vec2{static_cast<float>(column), static_cast<float>(row)};
    };
    // With tiles 10 wide and sight from 25 to 95 past the area's left edge, first is 2.5 and end
    // 9.5, so columns 2 to 9 are visited.
    for (int row = ToInt(first.Y); row < ToInt(std::ceil(end.Y)); ++row) {
        for (int column = ToInt(first.X); column < ToInt(std::ceil(end.X)); ++column) {
            // Both corners come from tile numbers and not from a running sum, so neighbouring
            // tiles compute their shared edge alike.
            const Rect whole{corner(column, row), corner(column + 1, row + 1)};
            // Tiles that stick out of the area are cut and not squeezed: a tile from 90 to 100 in
            // an area that ends at 95 shows its left half.
            AddFilled(sprite, toScreen, whole, fractionsOf(whole.Intersection(area), whole), tint);
        }
    }
}

/// Stretches a part of the sprite's own area over another area.
void DrawList::addPart(const Sprite& sprite, const Rect& part, const Affine& toScreen, const Rect& area,
                       const Paint& paint) {
    const Rect painted = part.Intersection(sprite.Painted);
    // Past this point the sizes that fractionsOf divides by are not zero, since both rectangles
    // contain the painted piece.
    if (painted.IsEmpty())
        return;
    const Rect upward = fractionsOf(painted, sprite.Painted);
    // Sprite areas count upwards and sheet pixels count down from the top, so the vertical
    // fractions swap and flip: the bottom quarter, 0 to 0.25, becomes 0.75 to 1.
    const Rect pixels =
        partOf(sprite.Region.Pixels, {{upward.Min.X, 1 - upward.Max.Y}, {upward.Max.X, 1 - upward.Min.Y}});
    // Most parts are painted to their edges, and take the whole area.
    addQuad(pixels, toScreen, painted == part ? area : partOf(area, fractionsOf(painted, part)), paint);
}

} // namespace Ravelnor::Engine
