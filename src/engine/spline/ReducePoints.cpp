/*
 * Splits the polyline at the point farthest from the line between its ends for as long as that
 * point is out of tolerance, and treats both parts alike. Each call that stops splitting appends
 * only its last point, so a shared corner is kept once and the order holds.
 */
#include "engine/spline/ReducePoints.h"

#include <algorithm>

namespace {

float DistanceToSegment(Vec3 point, Vec3 from, Vec3 to) {
    const float sqrLength = SqrDistance(from, to);
    const float along = sqrLength > 0 ? Dot(point - from, to - from) / sqrLength : 0;
    return Distance(point, Lerp(from, to, along));
}

/// Appends the points worth keeping, the first aside.
void KeepCorners(std::span<const Vec3> points, float tolerance, std::vector<Vec3>& kept) {
    const auto deviation = [&](Vec3 point) { return DistanceToSegment(point, points.front(), points.back()); };
    const auto inner = points.subspan(1, points.size() - 2);
    const auto farthest = std::ranges::max_element(inner, {}, deviation);
    // With two points inner is empty and farthest is its end, so emptiness is tested before the
    // dereference.
    if (inner.empty() || deviation(*farthest) <= tolerance) {
        kept.push_back(points.back());
        return;
    }
    // inner begins at points[1], hence the 1.
    const std::size_t corner = 1 + (farthest - inner.begin());
    KeepCorners(points.first(corner + 1), tolerance, kept);
    KeepCorners(points.subspan(corner), tolerance, kept);
}

}  // namespace

std::vector<Vec3> ReducePoints(std::span<const Vec3> points, float tolerance) {
    if (points.size() < 3) return {points.begin(), points.end()};
    std::vector<Vec3> kept{points.front()};
    KeepCorners(points, tolerance, kept);
    return kept;
}
