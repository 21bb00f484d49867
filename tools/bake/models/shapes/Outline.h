#pragma once

#include <array>
#include <span>
#include <vector>

#include "bake/models/shapes/Fineness.h"
#include "engine/math/Vector.h"

namespace Bake {

struct Corner {
    Vec2 position;
    float fillet = 0;  ///< How far along each edge the rounding starts.
};

struct OutlinePoint {
    Vec2 position;
    Vec2 normal;  ///< To the right of the direction of travel: outward on an anticlockwise outline.
};

using Corners = std::vector<Corner>;
using Outline = std::vector<OutlinePoint>;

/// A line through the corners with their fillets rounded and its long edges split. A sharp corner gives two points.
Outline TraceOpen(Corners corners, const Fineness& fineness);
/// Anticlockwise whichever way the corners run. The first point is not repeated.
Outline TraceClosed(Corners corners, const Fineness& fineness);

/// Triangles that fill an anticlockwise polygon, which may be concave.
std::vector<std::array<int, 3>> Triangulate(std::span<const Vec2> polygon);

Corners RectangleCorners(Vec2 size, float fillet);
/// A window or door with a round top.
Corners ArchCorners(Vec2 size);
Corners StarCorners(float outerRadius, float innerRadius, int points, float fillet);

}  // namespace Bake
