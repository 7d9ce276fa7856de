#pragma once

#include "engine/core/Rect.h"

namespace Ravelnor::Engine {

/// A distance for each side of a rectangle. Content gives one number for all, [across, down] or
/// [left, top, right, bottom].
struct Edges {
    float Left = 0;
    float Top = 0;
    float Right = 0;
    float Bottom = 0;

    /// What two opposite sides take together.
    constexpr Vec2 Total() const { return {Left + Right, Top + Bottom}; }
    constexpr Rect Inside(const Rect& outer) const {
        return {outer.Min + Vec2{Left, Bottom}, outer.Max - Vec2{Right, Top}};
    }
    constexpr bool operator==(const Edges&) const = default;
};

} // namespace Ravelnor::Engine
