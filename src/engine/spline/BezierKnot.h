#pragma once

#include "engine/math/Quaternion.h"

/// A point that a spline runs through. The tangents are in the knot's own frame and lead to the control points.
struct BezierKnot {
    Vec3 ControlBefore() const { return position + rotation * tangentIn; }
    Vec3 ControlAfter() const { return position + rotation * tangentOut; }

    Vec3 position;
    Vec3 tangentIn;
    Vec3 tangentOut;
    Quat rotation;
};
