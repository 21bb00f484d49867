#pragma once

#include <array>

#include "engine/math/Bounds.h"
#include "engine/math/Plane.h"

/// The space that a camera sees.
struct Frustum {
    explicit Frustum(const Mat4& viewProjection);

    /// A point on a side counts as inside.
    bool Contains(Vec3 point) const { return Touches(point, 0); }
    // These two may also say yes for something that is just outside a corner.
    bool Touches(Vec3 center, float radius) const;
    bool Touches(const Bounds& box) const;
    /// `box` as `placement` turns and moves it, without first widening it to a box along the axes.
    bool Touches(const Bounds& box, const Mat4& placement) const;

    std::array<Plane, 6> planes;  ///< Left, right, bottom, top, near and far, all facing inwards.
};
