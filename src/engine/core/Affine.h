#pragma once

#include "engine/core/Numbers.h"
#include "engine/core/Rect.h"

#include <optional>

namespace Ravelnor::Engine {

/// A placement in the plane: where the local axes point and where the local origin lies.
struct Affine {
    Vec2 XAxis{1, 0};
    Vec2 YAxis{0, 1};
    Vec2 Origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale) {
        if (degrees == 0)
            return {{scale.X, 0}, {0, scale.Y}, position};
        const float sine = std::sin(degrees * RadiansPerDegree);
        const float cosine = std::cos(degrees * RadiansPerDegree);
        return {Vec2{cosine, sine} * scale.X, Vec2{-sine, cosine} * scale.Y, position};
    }

    constexpr Vec2 Direction(Vec2 local) const { return XAxis * local.X + YAxis * local.Y; }
    constexpr Vec2 Point(Vec2 local) const { return Direction(local) + Origin; }

    /// The upright rectangle around a placed one.
    constexpr Rect Bounds(const Rect& local) const {
        const Vec2 first = Point(local.Min);
        return Rect{first, first}
            .Including(Point(local.Max))
            .Including(Point({local.Min.X, local.Max.Y}))
            .Including(Point({local.Max.X, local.Min.Y}));
    }

    /// This placement applied after the inner one.
    constexpr Affine operator*(const Affine& inner) const {
        return {Direction(inner.XAxis), Direction(inner.YAxis), Point(inner.Origin)};
    }

    /// None for a placement that is squashed flat, as under a scale of 0.
    std::optional<Affine> Inverse() const {
        const float determinant = XAxis.X * YAxis.Y - XAxis.Y * YAxis.X;
        if (!(std::abs(determinant) > 1e-20f))
            return std::nullopt;
        Affine inverse{Vec2{YAxis.Y, -XAxis.Y} / determinant, Vec2{-YAxis.X, XAxis.X} / determinant, {}};
        inverse.Origin = -inverse.Direction(Origin);
        return inverse;
    }
};

} // namespace Ravelnor::Engine
