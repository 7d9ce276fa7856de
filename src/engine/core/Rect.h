/*
 * Describes an upright rectangle by two corners and derives size, containment and overlap from
 * them, without ever putting swapped corners in order.
 */
#pragma once

#include "engine/core/Vec2.h"

#include <algorithm>

namespace Ravelnor::Engine {

/// An upright rectangle, from its bottom left corner to its top right one.
struct Rect {
    Vec2 Min;
    Vec2 Max;

    constexpr float Width() const { return Max.X - Min.X; }
    constexpr float Height() const { return Max.Y - Min.Y; }
    constexpr Vec2 Size() const { return Max - Min; }
    constexpr Vec2 Center() const { return (Min + Max) * 0.5f; }
    // Zero width, swapped corners and NaN coordinates all count as empty, which is why the test is
    // negated.
    constexpr bool IsEmpty() const { return !(Max.X > Min.X && Max.Y > Min.Y); }

    // The left and bottom edges belong to the rectangle, the right and top ones do not, so
    // neighbours that share an edge never both contain a point on it.
    constexpr bool Contains(Vec2 point) const {
        return point.X >= Min.X && point.X < Max.X && point.Y >= Min.Y && point.Y < Max.Y;
    }
    // Without overlap the corners come out swapped, and IsEmpty is true: X from 0 to 2 and from 5
    // to 6 gives Min.X 5 and Max.X 2.
    constexpr Rect Intersection(const Rect& other) const {
        return {{std::max(Min.X, other.Min.X), std::max(Min.Y, other.Min.Y)},
                {std::min(Max.X, other.Max.X), std::min(Max.Y, other.Max.Y)}};
    }
    // A point that becomes the new right or top edge is still outside by Contains.
    constexpr Rect Including(Vec2 point) const {
        return {{std::min(Min.X, point.X), std::min(Min.Y, point.Y)},
                {std::max(Max.X, point.X), std::max(Max.Y, point.Y)}};
    }
    constexpr bool operator==(const Rect&) const = default;
};

} // namespace Ravelnor::Engine
