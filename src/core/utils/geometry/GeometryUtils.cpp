/*
 * Finds intersections, nearest points and distances for rays, segments, paths and triangles.
 * FindClosestPointOnPath relies on EvaluateClosestPointOnFiniteLine for each segment, and its
 * overload for transforms first collects their positions. SqrDistanceBetweenTwoSegments2D tries
 * DoSegmentsIntersect2D before it measures from the ends. EvaluateTriangleSurfsAndNormals applies
 * AreaOfTriangle to a whole mesh.
 */
#include "core/utils/geometry/GeometryUtils.h"

#include "engine/math/Random.h"
#include "engine/render/resources/Mesh.h"
#include "engine/scene/Transform.h"

namespace Quobbin::Utils {

Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray, bool includeReversedRayDirection) {
    if (const auto distance = plane.Raycast(ray)) return ray.GetPoint(*distance);
    // The reversed try passes false, so it happens once at most.
    return includeReversedRayDirection ? GetPlaneAndRayIntersectionPoint(plane, {ray.origin, -ray.direction}, false)
                                       : Vec3();
}

Vec3 GetClosestPointOnRay(const Ray& ray, Vec3 fromPos) {
    // The dot product is a distance along the ray only if the direction has length 1. It is
    // negative for a point behind the origin.
    return ray.GetPoint(Dot(fromPos - ray.origin, ray.direction));
}

// With a direction of length 1, the cross product is as long as the perpendicular distance. For
// direction (1, 0, 0) and an offset of (5, 3, 4) it is (0, -4, 3), which gives 25.
float SqrDistanceToRay(const Ray& ray, Vec3 point) { return SqrLength(Cross(ray.direction, point - ray.origin)); }

std::optional<ClosestPoints> GetClosestPointsOnTwoRays(const Ray& ray_A, const Ray& ray_B) {
    const Vec3 between = ray_A.origin - ray_B.origin;
    const float a = SqrLength(ray_A.direction), b = Dot(ray_A.direction, ray_B.direction),
                c = SqrLength(ray_B.direction);
    const float alongA = Dot(ray_A.direction, between), alongB = Dot(ray_B.direction, between);
    // This is zero when the directions are parallel, as no single pair of points is then nearest.
    // For a ray along x from the origin and one along y from (3, 4, 5) it is 1, with t_A = 3 and
    // t_B = -4.
    const float determinant = a * c - b * b;
    if (determinant == 0) return std::nullopt;
    const float t_A = (b * alongB - c * alongA) / determinant, t_B = (a * alongB - b * alongA) / determinant;
    return ClosestPoints{ray_A.GetPoint(t_A), t_A, ray_B.GetPoint(t_B), t_B};
}

PointOnLine EvaluateClosestPointOnFiniteLine(Vec3 from, Vec3 line_start, Vec3 line_end) {
    const Vec3 line = line_end - line_start;
    const float sqrLength = SqrLength(line);
    if (sqrLength <= TinyLength * TinyLength) return {line_start, 0};
    const float t = Dot(from - line_start, line) / sqrLength;
    // The point is clamped but `t` is not, so that a caller can tell a foot beyond the ends from
    // one between them.
    return {line_start + line * Clamp01(t), t};
}

PointOnPath FindClosestPointOnPath(Vec3 from, std::span<const Vec3> pathPoints) {
    PointOnPath best;
    float bestSqrDistance = Infinity;
    const auto consider = [&](Vec3 point, std::size_t index) {
        if (!(SqrDistance(from, point) < bestSqrDistance)) return;
        bestSqrDistance = SqrDistance(from, point);
        best = {point, static_cast<int>(index)};
    };
    // Vertices go first, and the comparison is strict, so a segment replaces a vertex only when it
    // is nearer. From (4, 3, 0) to a path from (0, 0, 0) to (10, 0, 0), the vertices give 25 and
    // 45, and the segment then wins with 9. An empty path returns the default result.
    for (std::size_t i = 0; i < pathPoints.size(); ++i) consider(pathPoints[i], i);
    for (std::size_t i = 0; i + 1 < pathPoints.size(); ++i) {
        const auto [point, t] = EvaluateClosestPointOnFiniteLine(from, pathPoints[i], pathPoints[i + 1]);
        if (t > 0 && t < 1) consider(point, i);
    }
    return best;
}

Vec3 FindClosestPointOnPath(Vec3 from, std::span<const Ref<Transform>> pathPointsTransforms) {
    std::vector<Vec3> points;
    // Every reference must be set, as each is dereferenced without a test.
    for (const Ref<Transform>& transform : pathPointsTransforms) points.push_back(transform->Position());
    return FindClosestPointOnPath(from, points).point;
}

bool DoSegmentsIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    constexpr float NearlyParallel = 0.0001f;
    const float denominator = (p2.y - p1.y) * (p4.x - p3.x) - (p2.x - p1.x) * (p4.y - p3.y);
    if (std::abs(denominator) < NearlyParallel) return false;
    // For the diagonals (0, 0) to (2, 2) and (0, 2) to (2, 0) the denominator is 8 and both
    // fractions are 0.5.
    const float alongFirst = ((p1.x - p3.x) * (p4.y - p3.y) + (p3.y - p1.y) * (p4.x - p3.x)) / denominator;
    const float alongSecond = ((p2.y - p1.y) * (p3.x - p1.x) + (p2.x - p1.x) * (p1.y - p3.y)) / -denominator;
    return alongFirst >= 0 && alongFirst <= 1 && alongSecond >= 0 && alongSecond <= 1;
}

float SqrDistanceToSegment2D(Vec2 from, Vec2 seg_Start, Vec2 seg_End) {
    const Vec2 segment = seg_End - seg_Start;
    const float t = segment == Vec2() ? 0 : Dot(from - seg_Start, segment) / SqrLength(segment);
    return SqrDistance(from, Lerp(seg_Start, seg_End, t));
}

float SqrDistanceBetweenTwoSegments2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4) {
    if (DoSegmentsIntersect2D(p1, p2, p3, p4)) return 0;
    // Where two segments do not cross, the shortest gap between them touches an end of one, so the
    // four ends are enough.
    return std::min({SqrDistanceToSegment2D(p1, p3, p4), SqrDistanceToSegment2D(p2, p3, p4),
                     SqrDistanceToSegment2D(p3, p1, p2), SqrDistanceToSegment2D(p4, p1, p2)});
}

float AreaOfTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
    // Heron's formula: sides 3, 4 and 5 give s = 6 and the root of 36, which is 6.
    const float a = Distance(pt1, pt2), b = Distance(pt2, pt3), c = Distance(pt3, pt1), s = (a + b + c) / 2;
    return std::sqrt(std::max(s * (s - a) * (s - b) * (s - c), 0.0f));  // Rounding can take a sliver below zero.
}

Vec3 RandomPointInTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3) {
    const float r1 = Random::Value(), r2 = Random::Value();
    const Vec3 inParallelogram = pt1 + (pt2 - pt1) * r1 + (pt3 - pt1) * r2;
    // A point in the far half of the parallelogram is turned back into the triangle, which keeps
    // the spread even. Fractions 0.8 and 0.6 become 0.2 and 0.4.
    return r1 + r2 > 1 ? pt2 + pt3 - inParallelogram : inParallelogram;
}

TriangleSurfaces EvaluateTriangleSurfsAndNormals(const Mesh& mesh) {
    const MeshData& data = mesh.Data();
    TriangleSurfaces surfaces;
    for (std::size_t i = 0; i + 2 < data.indices.size(); i += 3) {
        const auto &a = data.vertices[data.indices[i]], &b = data.vertices[data.indices[i + 1]],
                   &c = data.vertices[data.indices[i + 2]];
        // `emplace_back` returns the stored area, so one call both records and sums it. Weights
        // and normals share the triangle's index.
        surfaces.surfArea += surfaces.weights.emplace_back(AreaOfTriangle(a.position, b.position, c.position));
        surfaces.normals.push_back((a.normal + b.normal + c.normal) * 0.3333f);
    }
    return surfaces;
}

}  // namespace Quobbin::Utils
