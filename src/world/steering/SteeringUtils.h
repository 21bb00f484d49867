#pragma once

#include <optional>

#include "engine/math/Vector.h"

// Angles are radians from +x towards +z. Lengths count y, which is otherwise left alone.
namespace AISteeringSystem {

namespace SteeringExtensions {
inline float Angle(Vec3 v) { return std::atan2(v.z, v.x); }
inline Vec3 Perp(Vec3 v) { return {-v.z, 0, v.x}; }
inline int Sign(Vec3 v, Vec3 other) { return Dot(Perp(v), other) < 0 ? -1 : 1; }
}  // namespace SteeringExtensions

namespace SteeringUtils {
inline void SetPolar(Vec3& v, float angle, float length) {
    v = {std::cos(angle) * length, v.y, std::sin(angle) * length};
}
inline void SetVectorAngle(Vec3& v, float angle) { SetPolar(v, angle, Length(v)); }
inline void SetVectorMagnitude(Vec3& v, float length) { SetPolar(v, SteeringExtensions::Angle(v), length); }
inline void TruncateVector(Vec3& v, float max) {
    if (SqrLength(v) > max * max) SetVectorMagnitude(v, max);
}
}  // namespace SteeringUtils

namespace MiscExtensions {
/// `v` with each component that is given replaced.
inline Vec3 With(Vec3 v, std::optional<float> x = {}, std::optional<float> y = {}, std::optional<float> z = {}) {
    return {x.value_or(v.x), y.value_or(v.y), z.value_or(v.z)};
}
}  // namespace MiscExtensions

}  // namespace AISteeringSystem
