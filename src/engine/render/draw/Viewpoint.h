#pragma once

#include "engine/math/Matrix.h"

/// Where a picture is taken from.
struct Viewpoint {
    float DepthOf(Vec3 point) const { return Dot(point - position, rotation * Axis::Forward); }

    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    float aspect = 1;
    Vec3 farCenter;  ///< The middle of the view, just short of its far end.
    Vec3 farRight;   ///< From there to the view's edges.
    Vec3 farUp;
};
