#pragma once

#include <optional>
#include <string_view>

#include "engine/math/Vector.h"

/// Red, green, blue and alpha from 0 to 1, as a paint program shows them (not linear).
struct Color {
    static const Color White, Black, Clear;

    /// "RRGGBB" or "RRGGBBAA", with or without a leading '#'.
    static std::optional<Color> FromHex(std::string_view text);

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    Vec4 ToVec4() const { return {r, g, b, a}; }

    Color operator+(Color other) const { return {r + other.r, g + other.g, b + other.b, a + other.a}; }
    Color operator-(Color other) const { return {r - other.r, g - other.g, b - other.b, a - other.a}; }
    Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    Color operator*(float factor) const { return {r * factor, g * factor, b * factor, a * factor}; }
    bool operator==(const Color&) const = default;

    float r = 0;
    float g = 0;
    float b = 0;
    float a = 1;
};

inline constexpr Color Color::White{1, 1, 1, 1};
inline constexpr Color Color::Black{0, 0, 0, 1};
inline constexpr Color Color::Clear{0, 0, 0, 0};
