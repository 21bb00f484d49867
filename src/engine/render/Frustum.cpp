/*
 * Takes six planes from a view-projection matrix and tests spheres and boxes against them. A shape
 * is rejected once it lies wholly behind one plane; an empty box touches nothing.
 */
#include "engine/render/Frustum.h"

#include <algorithm>

Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    for (int side = 0; side < 6; ++side) {
        // In clip space the left side is x >= -w and the right side x <= w, hence row 3 plus or
        // minus the axis row.
        const Vec4 equation = side % 2 == 0 ? rows[3] + rows[side / 2] : rows[3] - rows[side / 2];
        // Unit normals make the distances comparable with a radius.
        const float length = Length(Vec3(equation));
        planes[side].normal = Vec3(equation) / length;
        planes[side].distance = equation.w / length;
    }
}

bool Frustum::Touches(Vec3 center, float radius) const {
    return std::ranges::all_of(planes, [&](const Plane& plane) { return plane.SignedDistance(center) >= -radius; });
}

bool Frustum::Touches(const Bounds& box) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = box.Center();
    const Vec3 extents = box.Extents();
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // How far the box reaches along the normal: extents (1, 2, 3) and normal (0.6, 0.8, 0)
        // give 2.2.
        return plane.SignedDistance(center) >= -Dot(extents, glm::abs(plane.normal));
    });
}

bool Frustum::Touches(const Bounds& box, const Mat4& placement) const {
    if (box.IsEmpty()) return false;
    const Vec3 center = TransformPoint(placement, box.Center());
    const Mat3 axes(placement);
    const Vec3 extents = box.Extents();
    return std::ranges::all_of(planes, [&](const Plane& plane) {
        // Turns the normal into the box's frame, scale included.
        return plane.SignedDistance(center) >= -Dot(extents, glm::abs(glm::transpose(axes) * plane.normal));
    });
}
