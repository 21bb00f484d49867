#pragma once

#include "engine/math/Quaternion.h"

/// Columns first; starts as the identity.
using Mat4 = glm::mat4;
using Mat3 = glm::mat3;

/// Scales, then turns, then moves.
Mat4 ComposeMatrix(Vec3 position, Quat rotation, Vec3 scale);

/// The inverse of a matrix without projection. One that flattens space maps everything to the origin.
Mat4 InverseAffine(const Mat4& matrix);

inline Vec3 TransformPoint(const Mat4& matrix, Vec3 point) { return matrix * Vec4(point, 1); }
inline Vec3 TransformVector(const Mat4& matrix, Vec3 vector) { return matrix * Vec4(vector, 0); }
