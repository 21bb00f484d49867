/*
 * Evaluates a cubic Bezier curve and its derivative, and measures length in two ways: along a
 * polyline of samples, and by quadrature of the speed. The derivative is worked out in double
 * precision; Velocity narrows it to floats, while LengthBetween uses it unrounded.
 */
#include "engine/spline/BezierCurve.h"

namespace {

glm::dvec3 PreciseVelocity(const BezierCurve& curve, double u) {
    const glm::dvec3 a = curve.start, b = curve.startControl, c = curve.endControl, d = curve.end;
    const double v = 1 - u;
    return 3 * v * v * (b - a) + 6 * v * u * (c - b) + 3 * u * u * (d - c);
}

}  // namespace

Vec3 BezierCurve::Position(float u) const {
    // In floats, start + (end - start) can miss end by rounding, so the end is returned as it is.
    if (u >= 1) return end;
    // Summed relative to the start, which keeps a level curve level far from the origin.
    const float v = 1 - u;
    return start +
           (3 * v * v * u * (startControl - start) + 3 * v * u * u * (endControl - start) + u * u * u * (end - start));
}

Vec3 BezierCurve::Velocity(float u) const { return PreciseVelocity(*this, u); }

Vec3 BezierCurve::Direction(float u) const {
    // Where a control point coincides with its end, the velocity there is zero. The chord past
    // that control point gives the limit: with startControl == start, the curve sets off towards
    // endControl.
    const Vec3 chordNearEnd = u < 0.5f ? endControl - start : end - startControl;
    for (const Vec3& candidate : {Velocity(u), chordNearEnd}) {
        if (Length(candidate) > TinyLength) return Normalized(candidate);
    }
    return Normalized(end - start);
}

float BezierCurve::SampledLength(int samples) const {
    double length = 0;
    Vec3 previous = start;
    for (int i = 1; i < samples; ++i) {
        const Vec3 point = Position(float(i) / float(samples - 1));
        length += Distance(previous, point);
        previous = point;
    }
    return float(length);
}

double BezierCurve::LengthBetween(double from, double to) const {
    // Three-point Gauss-Legendre quadrature of the speed.
    constexpr double Spread = 0.7745966692414834;
    const double middle = (from + to) / 2;
    const double half = (to - from) / 2;
    const auto speed = [&](double offset) { return glm::length(PreciseVelocity(*this, middle + half * offset)); };
    // The weights sum to 18 / 9 = 2, so a constant speed s gives s * (to - from).
    return half * (5 * speed(-Spread) + 8 * speed(0) + 5 * speed(Spread)) / 9;
}
