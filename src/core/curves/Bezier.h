#pragma once

#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Ray.h"

namespace Quobbin {

/// A cubic Bezier segment, sampled evenly in its parameter and measured by arc length. A segment of quality q has
/// q + 1 samples, at t = i / q.
class Bezier {
public:
    Bezier() = default;
    /// Always shapes the tangents.
    Bezier(int quality, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) { SetPoints(quality, true, p0, p1, p2, p3); }

    /// With `optimizeTangents`, each handle is pulled towards 0.4 chord lengths along its own direction, the more so
    /// the better the two handles agree with the chord.
    void SetPoints(int quality, bool optimizeTangents, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3);
    void BreakIntoSegments(int quality);

    /// By repeated interpolation of the control points.
    Vec3 Evaluate(float t) const;
    /// At the curve point, towards the unit tangent there (zero where the tangent vanishes).
    Ray EvaluateRay(float t) const;

    /// Follows each sample's tangent line, so beyond either end it goes on straight.
    Vec3 GetPoint(float distanceFromCurveBegin) const;
    Ray GetRay(float distanceFromCurveBegin) const;
    float GetGFactor(float distanceFromCurveBegin) const;
    /// The mean of the chord and the control polygon.
    float GetApproximateLength() const;

    void Debug(Color startColor, Color endColor, int quality) const;
    static void DrawGizmos(int quality, bool drawTangents, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color startColor,
                           Color endColor);

    Vec3 P0{};
    Vec3 P1{};
    Vec3 P2{};
    Vec3 P3{};
    float length = 0;              ///< World units along the samples.
    float gFactor = 0;             ///< The greatest of `gFactors`.
    std::vector<float> distances;  ///< Arc length at each sample.
    std::vector<Vec3> Points;
    std::vector<Ray> rays;        ///< Each sample's position and unit tangent.
    std::vector<float> gFactors;  ///< The squared change of the unit tangent since the previous sample.

private:
    /// The sample span that holds the distance: distances[a] <= d < distances[a + 1], clamped to the samples.
    std::size_t SpanAt(float distance) const;
};

}  // namespace Quobbin
