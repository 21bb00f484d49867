#pragma once

#include <span>

#include "bake/models/mesh/Mesh.h"

namespace Bake {

/// A shape known by the distance to its surface, which is negative inside.
struct Solid {
    static Solid Ellipsoid(Vec3 radii);
    static Solid Capsule(Vec3 from, Vec3 to, float fromRadius, float toRadius);
    static Solid Box(Vec3 size, float round);

    void Transform(const Mat4& matrix);

    std::function<float(Vec3)> distance;
    Bounds bounds;
    Vec3 color{1};
    bool isCut = false;  ///< Carves what came before it.
};

/// One skin over all the solids, with their joins filled in over `smoothing` and their colours running together.
Mesh MakeBlend(std::span<const Solid> solids, float smoothing, size_t triangles);

}  // namespace Bake
