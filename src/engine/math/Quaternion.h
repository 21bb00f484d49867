#pragma once

#include <glm/gtc/quaternion.hpp>

#include "engine/math/Vector.h"

/// A rotation; `Quat{}` is none. A positive turn about y takes +z to +x. `a * b` turns by b first.
using Quat = glm::quat;

/// Degrees, applied z, then x, then y.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler({x, y, z}); }
/// Each angle in [0, 360).
Vec3 ToEuler(Quat rotation);

Quat AngleAxis(float degrees, Vec3 axis);
/// Takes +z to `forward`, with +y as near to `up` as it can be. A zero `forward` gives no rotation.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);

inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
inline Quat Normalized(Quat rotation) { return glm::normalize(rotation); }
inline float Dot(Quat a, Quat b) { return glm::dot(a, b); }
/// Degrees, 0..180.
float Angle(Quat a, Quat b);

// Interpolation takes the shorter way round.
Quat Lerp(Quat from, Quat to, float t);
Quat LerpUnclamped(Quat from, Quat to, float t);
Quat Slerp(Quat from, Quat to, float t);
Quat SlerpUnclamped(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
