#pragma once

#include "engine/math/Vector.h"

/// A cubic Bezier curve. Its parameter `u` runs from 0 to 1, but not at an even speed.
struct BezierCurve {
    Vec3 Position(float u) const;
    Vec3 Velocity(float u) const;
    /// Unit length, also where the curve comes to a stop; zero only when the curve is a single point.
    Vec3 Direction(float u) const;

    /// The length of the polyline through `samples` points, both ends among them.
    float SampledLength(int samples) const;
    /// The arc length of a short stretch. In double precision, so that a straight adds up to its exact length.
    double LengthBetween(double from, double to) const;

    Vec3 start;
    Vec3 startControl;
    Vec3 endControl;
    Vec3 end;
};
