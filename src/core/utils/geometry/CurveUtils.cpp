/*
 * Estimates slopes and areas of a curve by sampling it. Derivative takes its slopes from
 * GetPointSlopes, which calls Differentiate at each step, and builds a new curve from them;
 * Integrate works directly on the samples.
 */
#include "core/utils/geometry/CurveUtils.h"

#include "engine/spline/ReducePoints.h"

namespace Quobbin::Utils {

float Differentiate(const AnimationCurve& curve, float x) {
    if (curve.Keys().empty()) throw std::out_of_range("The curve has no keys");
    return Differentiate(curve, x, curve.Keys().front().time, curve.Keys().back().time);
}

float Differentiate(const AnimationCurve& curve, float x, float xMin, float xMax) {
    // At either limit the quotient becomes one-sided, so the division is by the real width and not
    // by twice Delta.
    const float before = std::max(x - Delta, xMin), after = std::min(x + Delta, xMax);
    return (curve.Evaluate(after) - curve.Evaluate(before)) / (after - before);
}

std::vector<float> GetPointSlopes(const AnimationCurve& curve, int resolution) {
    std::vector<float> slopes;
    // A resolution of 4 samples 0, 0.25, 0.5 and 0.75.
    for (int i = 0; i < resolution; ++i) slopes.push_back(Differentiate(curve, float(i) / resolution));
    return slopes;
}

AnimationCurve Derivative(const AnimationCurve& curve, int resolution, float smoothing) {
    std::vector<Vec3> points;
    for (const float slope : GetPointSlopes(curve, resolution))
        points.emplace_back(float(points.size()) / resolution, slope, 0);
    if (smoothing > 0) points = ReducePoints(points, smoothing);

    AnimationCurve derivative;
    for (const Vec3& point : points) derivative.AddKey({point.x, point.y});
    // A second pass, so that each key's neighbours are already in place.
    for (std::size_t i = 0; i < points.size(); ++i) derivative.SmoothTangents(i);
    return derivative;
}

float Integrate(const AnimationCurve& curve, float xStart, float xEnd, int sliceCount) {
    const float width = (xEnd - xStart) / sliceCount;
    // The two ends count half and the inner samples fully. For y = x over 0 to 1 in two slices,
    // 0.5 * (0.5 + 0.5) = 0.5. `sliceCount` must be at least 1.
    float sum = (curve.Evaluate(xStart) + curve.Evaluate(xEnd)) / 2;
    for (int i = 1; i < sliceCount; ++i) sum += curve.Evaluate(xStart + width * i);
    return width * sum;
}

}  // namespace Quobbin::Utils
