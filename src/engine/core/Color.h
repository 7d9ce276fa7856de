#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Ravelnor::Engine {

/// A colour with straight alpha, each channel from 0 to 1. The default is opaque white, which tints nothing.
struct Color {
    float R = 1;
    float G = 1;
    float B = 1;
    float A = 1;

    /// Reads "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view text);

    /// "RRGGBB", as rich text takes it.
    std::string ToHex() const;

    constexpr Color WithAlpha(float alpha) const { return {R, G, B, alpha}; }

    constexpr Color operator+(Color other) const { return {R + other.R, G + other.G, B + other.B, A + other.A}; }
    constexpr Color operator-(Color other) const { return {R - other.R, G - other.G, B - other.B, A - other.A}; }
    constexpr Color operator*(Color other) const { return {R * other.R, G * other.G, B * other.B, A * other.A}; }
    constexpr Color operator*(float factor) const { return {R * factor, G * factor, B * factor, A * factor}; }
    constexpr bool operator==(const Color&) const = default;
};

} // namespace Ravelnor::Engine
