/*
 * Measures signed angles, splits vectors along and across a direction, and turns one vector into
 * another. Project normalises first, so a zero `onto` yields zero and a zero normal leaves
 * ProjectOnPlane's vector unchanged.
 */
#include "engine/math/Vector.h"

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

float SignedAngle(Vec2 from, Vec2 to) { return Angle(from, to) * Sign(from.x * to.y - from.y * to.x); }

Vec3 Project(Vec3 vector, Vec3 onto) {
    const Vec3 direction = Normalized(onto);
    return direction * Dot(vector, direction);
}

Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal) { return vector - Project(vector, normal); }

Vec3 AnyPerpendicular(Vec3 vector) {
    const Vec3 direction = Normalized(vector);
    const Vec3 side = Cross(Axis::Up, direction);
    // Near vertical the cross product fades, but there Right is almost perpendicular already.
    return SqrLength(side) > 1e-6f ? Normalized(side) : Normalized(ProjectOnPlane(Axis::Right, direction));
}

Vec3 Slerp(Vec3 from, Vec3 to, float t) {
    t = Clamp01(t);
    const float length = Lerp(Length(from), Length(to), t);
    const Vec3 a = Normalized(from);
    const Vec3 b = Normalized(to);
    if (a == Vec3() || b == Vec3()) return Lerp(from, to, t);
    // Rounding can push the dot product past 1, where acos gives NaN.
    const float angle = std::acos(Clamp(Dot(a, b), -1.0f, 1.0f));
    if (angle < 1e-5f) return Lerp(from, to, t);
    const Vec3 across = ProjectOnPlane(b, a);
    // Opposite directions leave nothing across, so any perpendicular sets the plane of the turn.
    const Vec3 side = SqrLength(across) > 1e-12f ? Normalized(across) : AnyPerpendicular(a);
    return (a * std::cos(angle * t) + side * std::sin(angle * t)) * length;
}
