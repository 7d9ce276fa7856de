#pragma once

#include <cmath>

namespace Ravelnor::Engine {

/// A point, a direction or a scale in the plane. The y axis points up. There is no depth: sorting decides what is in
/// front.
struct Vec2 {
    float X = 0;
    float Y = 0;

    float Length() const { return std::sqrt(X * X + Y * Y); }

    /// Zero for a vector too short to have a direction.
    Vec2 Normalized() const {
        const float length = Length();
        return length > 1e-5f ? *this / length : Vec2{};
    }

    constexpr Vec2 operator-() const { return {-X, -Y}; }
    constexpr Vec2 operator+(Vec2 other) const { return {X + other.X, Y + other.Y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {X - other.X, Y - other.Y}; }
    constexpr Vec2 operator*(Vec2 other) const { return {X * other.X, Y * other.Y}; }
    constexpr Vec2 operator*(float factor) const { return {X * factor, Y * factor}; }
    constexpr Vec2 operator/(float divisor) const { return {X / divisor, Y / divisor}; }
    constexpr Vec2& operator+=(Vec2 other) { return *this = *this + other; }
    constexpr Vec2& operator-=(Vec2 other) { return *this = *this - other; }
    constexpr bool operator==(const Vec2&) const = default;
};

inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}

/// Goes from a to b as t goes from 0 to 1, and on beyond them. Serves numbers, vectors and colours.
template <class T>
constexpr T Lerp(T a, T b, float t) {
    return a + (b - a) * t;
}

} // namespace Ravelnor::Engine
