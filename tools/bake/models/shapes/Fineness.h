#pragma once

#include <algorithm>

#include "engine/math/Scalar.h"

namespace Bake {

/// How finely shapes are cut into triangles.
struct Fineness {
    /// Segments round a circle. Growing with the root of the radius keeps the error of the outline about even.
    int Sides(float radius) const {
        const float wanted = sides > 0 ? sides : std::min(3 + 29 * std::sqrt(std::abs(radius)), 40.0f);
        return std::max(RoundToInt(wanted * factor), sides > 0 ? 3 : 5);
    }

    /// Segments along a rounded corner that turns by `degrees`.
    int CornerSegments(float radius, float degrees) const {
        return std::max(RoundToInt((0.2f + 7 * std::sqrt(std::min(radius, 2.0f))) * factor * degrees / 90), 1);
    }

    /// Segments along a straight edge. Light is per vertex, so even flat faces need some to hold their shade.
    int Segments(float length) const { return std::clamp(RoundToInt(length * factor / step), 1, 256); }

    int sides = 0;  ///< 0: by radius.
    float step = 0.35f;
    float factor = 1;
};

}  // namespace Bake
