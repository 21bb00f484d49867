#pragma once

#include "engine/math/Matrix.h"

/// Where a picture is taken from.
struct Viewpoint {
    float DepthOf(Vec3 point) const { return Dot(point - position, rotation * Axis::Forward); }
    /// Takes viewport points to the world, that fraction of the way from the near plane to the far one.
    Mat4 PlaneAt(float fraction) const { return LerpUnclamped(nearPlane, farPlane, fraction); }

    Vec3 position;
    Quat rotation;
    Mat4 viewProjection;
    float aspect = 1;
    Mat4 nearPlane;
    Mat4 farPlane;
};
