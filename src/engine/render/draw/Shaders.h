#pragma once

#include <compare>
#include <string>

#include "engine/render/resources/Shading.h"

/// What one program can do. Each is compiled with only what its draws need, since on a software renderer even an
/// untaken branch is paid for.
struct ShaderVariant {
    std::string VertexSource() const;
    std::string FragmentSource() const;

    auto operator<=>(const ShaderVariant&) const = default;

    Shading shading = Shading::Paint;
    bool picture = false;
    bool parts = false;    ///< Vertices follow their rigid parts.
    bool effects = false;  ///< Contrast, mud and shine.
};

/// The most rigid parts that one draw can move.
inline constexpr int MaxPartsPerDraw = 64;
inline constexpr int MaxLamps = 6;
