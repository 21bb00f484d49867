/*
 * Shapes a cubic curve, samples it and answers queries by distance travelled. SetPoints stores the
 * control points, may move the handles, then has BreakIntoSegments fill the parallel sample
 * arrays. The distance queries find a sample through those arrays, so after a direct change to
 * P0..P3 they answer for the old curve until BreakIntoSegments runs again. Evaluate and the
 * approximate length work from the control points alone.
 */
#include "core/curves/Bezier.h"

#include <algorithm>

#include "engine/math/Scalar.h"
#include "engine/render/Graphics.h"

namespace Quobbin {
namespace {

constexpr float HandleShare = 0.4f;  ///< Of the chord, for a shaped handle.

/// Between two unit directions along the arc, normalised.
Vec3 SlerpDirection(Vec3 from, Vec3 to, float t) {
    // Rounding can take the dot product of unit vectors just past 1, where acos gives NaN.
    const float cosine = Clamp(Dot(from, to), -1, 1);
    const float angle = std::acos(cosine);
    // For nearly equal or opposite directions the sine is close to zero and cannot be divided by,
    // so a plain blend stands in.
    if (angle < 1e-4f || std::sin(angle) < 1e-4f) return Normalized(LerpUnclamped(from, to, t));
    const float sine = std::sin(angle);
    return Normalized(from * (std::sin((1 - t) * angle) / sine) + to * (std::sin(t * angle) / sine));
}

void DrawCurve(const Bezier& curve, Color startColor, Color endColor, int quality) {
    DebugLines& lines = Graphics::Get().debugLines;
    lines.Add(curve.P0, curve.P1, startColor);
    const float pieces = static_cast<float>(quality - 1);
    // A quality of 10 draws 9 pieces; 1 or less draws just the two handles, so `pieces` is not
    // used as a divisor when zero.
    for (int i = 0; i + 1 < quality; ++i) {
        const float t = static_cast<float>(i) / pieces;
        const float next = static_cast<float>(i + 1) / pieces;
        lines.Add(curve.Evaluate(t), curve.Evaluate(next), LerpUnclamped(startColor, endColor, t));
    }
    lines.Add(curve.P2, curve.P3, endColor);
}

}  // namespace

void Bezier::SetPoints(int quality, bool optimizeTangents, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3) {
    P0 = p0;
    P1 = p1;
    P2 = p2;
    P3 = p3;
    if (optimizeTangents) {
        const Vec3 a = Normalized(p1 - p0);
        const Vec3 b = Normalized(p3 - p2);
        const Vec3 chord = Normalized(p3 - p0);
        const float reach = Distance(p3, p0);
        // 1 when both handles lie along the chord, 0 when the first stands at right angles to it.
        // With ends at x = 0 and 10 and handles at 2 and 9, agreement is 1 and the handles move to
        // 4 and 6.
        const float agreement = Clamp01(std::abs(Dot(a, b)) - SqrLength(Cross(a, chord)));
        P1 = p1 + ((p0 + a * (HandleShare * reach)) - p1) * agreement;
        P2 = p2 + ((p3 - b * (HandleShare * reach)) - p2) * agreement;
    }
    BreakIntoSegments(quality);
}

void Bezier::BreakIntoSegments(int quality) {
    // A quality of zero or less leaves one sample, at P0, and the loop that divides by quality
    // does not run.
    const auto count = static_cast<std::size_t>(std::max(quality, 0) + 1);
    distances.assign(count, 0);
    rays.assign(count, Ray{});
    Points.assign(count, Vec3{});
    gFactors.assign(count, 0);
    length = 0;
    gFactor = 0;
    rays[0] = Ray(P0, P1 - P0);
    Points[0] = P0;
    for (std::size_t i = 1; i < count; ++i) {
        rays[i] = EvaluateRay(static_cast<float>(i) / static_cast<float>(quality));
        Points[i] = rays[i].origin;
        // Adds straight steps between samples, so the total comes closer to the true arc length as
        // quality rises.
        length += Distance(rays[i - 1].origin, rays[i].origin);
        distances[i] = length;
        // A turn of 90 degrees between samples gives 2, a full reversal 4.
        gFactors[i] = SqrLength(rays[i].direction - rays[i - 1].direction);
        gFactor = std::max(gFactor, gFactors[i]);
    }
}

Vec3 Bezier::Evaluate(float t) const {
    const Vec3 a = LerpUnclamped(P0, P1, t);
    const Vec3 b = LerpUnclamped(P1, P2, t);
    const Vec3 c = LerpUnclamped(P2, P3, t);
    return LerpUnclamped(LerpUnclamped(a, b, t), LerpUnclamped(b, c, t), t);
}

Ray Bezier::EvaluateRay(float t) const {
    const Vec3 a = LerpUnclamped(P0, P1, t);
    const Vec3 b = LerpUnclamped(P1, P2, t);
    const Vec3 c = LerpUnclamped(P2, P3, t);
    const Vec3 ab = LerpUnclamped(a, b, t);
    const Vec3 bc = LerpUnclamped(b, c, t);
    // The curve's derivative is three times bc - ab, so the difference alone gives the direction.
    return {LerpUnclamped(ab, bc, t), bc - ab};
}

std::size_t Bezier::SpanAt(float distance) const {
    if (distances.empty() || distance <= 0) return 0;
    if (distance >= distances.back()) return distances.size() - 1;
    // The distances never decrease, as the search needs. With {0, 2, 5}, a distance of 3 finds 5
    // at index 2 and returns 1; exactly 2 also returns 1.
    const auto above = std::upper_bound(distances.begin(), distances.end(), distance);
    return static_cast<std::size_t>(above - distances.begin()) - 1;
}

Vec3 Bezier::GetPoint(float distanceFromCurveBegin) const {
    if (rays.empty()) return P0;
    const std::size_t a = SpanAt(distanceFromCurveBegin);
    // The leftover is negative before the start, which steps backwards from P0 along the first
    // tangent.
    return rays[a].origin + rays[a].direction * (distanceFromCurveBegin - distances[a]);
}

Ray Bezier::GetRay(float distanceFromCurveBegin) const {
    if (rays.empty()) return {};
    const std::size_t a = SpanAt(distanceFromCurveBegin);
    Ray ray = rays[a];
    ray.origin = GetPoint(distanceFromCurveBegin);
    // Outside the curve there is no second sample to blend with, so the end sample's direction
    // stands.
    const bool isInside = distanceFromCurveBegin > 0 && a + 1 < distances.size();
    if (isInside && distances[a + 1] > distances[a]) {
        const float along = (distanceFromCurveBegin - distances[a]) / (distances[a + 1] - distances[a]);
        ray.direction = SlerpDirection(rays[a].direction, rays[a + 1].direction, along);
    }
    return ray;
}

// Gives the tangent change over the span that holds the distance, stored at the span's far sample.
// Before the start, and from the end on, it is 0.
float Bezier::GetGFactor(float distanceFromCurveBegin) const {
    for (std::size_t i = 0; i < distances.size(); ++i) {
        if (distanceFromCurveBegin < distances[i]) return gFactors[i];
    }
    return 0;
}

// Needs no samples. The true length lies between the chord and the polygon: 10 and 14 give 12.
float Bezier::GetApproximateLength() const {
    const float chord = Distance(P3, P0);
    const float polygon = Distance(P1, P0) + Distance(P2, P1) + Distance(P3, P2);
    return (chord + polygon) / 2;
}

void Bezier::Debug(Color startColor, Color endColor, int quality) const {
    DrawCurve(*this, startColor, endColor, quality);
}

void Bezier::DrawGizmos(int quality, bool /*drawTangents*/, Vec3 p0, Vec3 p1, Vec3 p2, Vec3 p3, Color startColor,
                        Color endColor) {
    // Takes the points as given, unshaped and unsampled, since drawing uses just the control
    // points and Evaluate.
    Bezier curve;
    curve.P0 = p0;
    curve.P1 = p1;
    curve.P2 = p2;
    curve.P3 = p3;
    DrawCurve(curve, startColor, endColor, quality);  // The handles are drawn either way.
}

}  // namespace Quobbin
