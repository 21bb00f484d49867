#pragma once

#include <glm/glm.hpp>

#include "engine/math/Scalar.h"

// Space is left-handed: x right, y up, z forward. Vectors start at zero.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using IntVec2 = glm::ivec2;
using IntVec3 = glm::ivec3;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Left{-1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Down{0, -1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
inline constexpr Vec3 Back{0, 0, -1};
}  // namespace Axis

/// A vector no longer than this has no direction.
inline constexpr float TinyLength = 1e-5f;

template <class V>
concept FloatVector = std::same_as<V, Vec2> || std::same_as<V, Vec3> || std::same_as<V, Vec4>;

template <FloatVector V>
float Dot(V a, V b) {
    return glm::dot(a, b);
}

template <FloatVector V>
float SqrLength(V vector) {
    return glm::dot(vector, vector);
}

template <FloatVector V>
float Length(V vector) {
    return glm::length(vector);
}

template <FloatVector V>
float Distance(V a, V b) {
    return Length(a - b);
}

template <FloatVector V>
float SqrDistance(V a, V b) {
    return SqrLength(a - b);
}

/// Zero for a vector that has no direction.
template <FloatVector V>
V Normalized(V vector) {
    const float length = Length(vector);
    return length > TinyLength ? vector / length : V{};
}

template <FloatVector V>
V ClampLength(V vector, float maxLength) {
    return SqrLength(vector) > maxLength * maxLength ? Normalized(vector) * maxLength : vector;
}

template <FloatVector V>
V MoveTowards(V current, V target, float maxStep) {
    const float distance = Distance(current, target);
    return distance == 0 || distance <= maxStep ? target : current + (target - current) * (maxStep / distance);
}

/// Closer together than `TinyLength`. The == operator is exact.
template <FloatVector V>
bool Approximately(V a, V b) {
    return SqrDistance(a, b) < TinyLength * TinyLength;
}

/// Degrees, 0..180; 0 when either vector is zero.
template <FloatVector V>
float Angle(V a, V b) {
    const float lengths = std::sqrt(SqrLength(a) * SqrLength(b));
    return lengths < 1e-15f ? 0 : Degrees(std::acos(Clamp(Dot(a, b) / lengths, -1, 1)));
}

inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }

/// Degrees, positive for a positive turn about `axis`.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);
/// Degrees, positive anticlockwise.
float SignedAngle(Vec2 from, Vec2 to);

Vec3 Project(Vec3 vector, Vec3 onto);
Vec3 ProjectOnPlane(Vec3 vector, Vec3 normal);
/// Some unit vector at a right angle to `vector`.
Vec3 AnyPerpendicular(Vec3 vector);
/// Turns the direction and blends the length, each by `t` clamped to 0..1. A zero vector only blends.
Vec3 Slerp(Vec3 from, Vec3 to, float t);
