#pragma once

#include "engine/core/Enum.h"
#include "engine/core/Rect.h"

namespace Ravelnor::Engine {

/// Where something stands inside a larger box.
RAVELNOR_ENUM(Alignment, BottomLeft, Bottom, BottomRight, Left, Center, Right, TopLeft, Top, TopRight);

/// The same as shares of the box, from its bottom left corner.
constexpr Vec2 ShareOf(Alignment alignment) {
    const int column = static_cast<int>(alignment) % 3;
    const int row = static_cast<int>(alignment) / 3;
    return Vec2{static_cast<float>(column), static_cast<float>(row)} / 2;
}

/// The point at such shares of a box.
constexpr Vec2 PointIn(const Rect& box, Vec2 share) {
    return box.Min + box.Size() * share;
}

/// Where something of this size lies when it is aligned in a box.
constexpr Rect Aligned(Vec2 size, const Rect& box, Alignment alignment) {
    const Vec2 corner = box.Min + (box.Size() - size) * ShareOf(alignment);
    return {corner, corner + size};
}

} // namespace Ravelnor::Engine
