#pragma once

#include <span>
#include <vector>

#include "core/utils/Utils.h"
#include "engine/math/Plane.h"

class Mesh;
class Transform;

namespace Quobbin::Utils {

/// The zero vector for a miss, and for a ray that starts on the plane.
Vec3 GetPlaneAndRayIntersectionPoint(const Plane& plane, const Ray& ray, bool includeReversedRayDirection);
// These treat a ray as a whole line.
Vec3 GetClosestPointOnRay(const Ray& ray, Vec3 fromPos);
float SqrDistanceToRay(const Ray& ray, Vec3 point);

struct ClosestPoints {
    Vec3 closestPointOnRay_A;
    float t_A = 0;
    Vec3 closestPointOnRay_B;
    float t_B = 0;
};
/// None for parallel rays.
std::optional<ClosestPoints> GetClosestPointsOnTwoRays(const Ray& ray_A, const Ray& ray_B);

struct PointOnLine {
    Vec3 point;   ///< Between the ends.
    float t = 0;  ///< Of the foot of the perpendicular, which may lie beyond them.
};
PointOnLine EvaluateClosestPointOnFiniteLine(Vec3 from, Vec3 line_start, Vec3 line_end);

struct PointOnPath {
    Vec3 point;
    int segIndex = 0;  ///< The nearest vertex, or the segment that the point lies inside.
};
PointOnPath FindClosestPointOnPath(Vec3 from, std::span<const Vec3> pathPoints);
Vec3 FindClosestPointOnPath(Vec3 from, std::span<const Ref<Transform>> pathPointsTransforms);

/// Ends count; parallel segments never intersect.
bool DoSegmentsIntersect2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);
float SqrDistanceToSegment2D(Vec2 from, Vec2 seg_Start, Vec2 seg_End);
float SqrDistanceBetweenTwoSegments2D(Vec2 p1, Vec2 p2, Vec2 p3, Vec2 p4);

float AreaOfTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3);
Vec3 RandomPointInTriangle(Vec3 pt1, Vec3 pt2, Vec3 pt3);

struct TriangleSurfaces {
    std::vector<float> weights;  ///< Each triangle's area.
    std::vector<Vec3> normals;
    float surfArea = 0;
};
TriangleSurfaces EvaluateTriangleSurfsAndNormals(const Mesh& mesh);

}  // namespace Quobbin::Utils
