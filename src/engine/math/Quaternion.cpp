/*
 * Builds rotations from angles, axes and directions, reads them back as degrees, and blends them.
 * Directions too short or too parallel to define a turn get their own branches. Lerp and Slerp
 * clamp `t` and pass it to their unclamped forms, which normalise the result.
 */
#include "engine/math/Quaternion.h"

namespace {

/// Into [0, 360). Rounding noise just below zero reads as 0, not as 359.9999.
float WrapDegrees(float radians) {
    const float degrees = Repeat(Degrees(radians), 360);
    return degrees > 359.9995f ? 0 : degrees;
}

}  // namespace

Quat FromEuler(Vec3 degrees) {
    return glm::angleAxis(Radians(degrees.y), Axis::Up) * glm::angleAxis(Radians(degrees.x), Axis::Right) *
           glm::angleAxis(Radians(degrees.z), Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 axes = glm::mat3_cast(Normalized(rotation));
    const Vec3 right = axes[0], up = axes[1], forward = axes[2];
    // This is the cosine of the pitch and never negative, so pitch stays within 90 degrees of
    // level before wrapping: -30 reads as 330.
    const float level = std::hypot(forward.x, forward.z);
    const float pitch = WrapDegrees(std::atan2(-forward.y, level));
    // Facing straight up or down, yaw and roll are one and the same turn.
    if (level < 1e-4f) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
    return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    axis = Normalized(axis);
    return axis == Vec3{} ? Quat{} : glm::angleAxis(Radians(degrees), axis);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    forward = Normalized(forward);
    if (forward == Vec3{}) return {};
    const Vec3 right = Normalized(Cross(Normalized(up), forward));
    // `forward` runs along `up`, or `up` is zero, so no right axis can be derived.
    if (right == Vec3{}) return FromToRotation(Axis::Forward, forward);
    return Normalized(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    from = Normalized(from);
    to = Normalized(to);
    const float cosine = Dot(from, to);
    // Opposite vectors make both the cross product and 1 + cosine vanish, leaving nothing to
    // normalise, so any perpendicular axis serves for the half turn.
    if (cosine < -0.999999f) return AngleAxis(180, AnyPerpendicular(from));
    // Normalising this halves the angle: at 90 degrees, w and the axis part are both 1 and become
    // cos 45 and sin 45.
    return Normalized(Quat(1 + cosine, Cross(from, to)));
}

float Angle(Quat a, Quat b) {
    const Quat between = Inverse(a) * b;
    // A quaternion and its negative are the same rotation, so the absolute w keeps the result
    // within 180 degrees.
    return Degrees(2 * std::atan2(Length(Vec3(between.x, between.y, between.z)), std::abs(between.w)));
}

Quat Lerp(Quat from, Quat to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

Quat LerpUnclamped(Quat from, Quat to, float t) { return Normalized(from * (1 - t) + to * (t * Sign(Dot(from, to)))); }

Quat Slerp(Quat from, Quat to, float t) { return SlerpUnclamped(from, to, Clamp01(t)); }

Quat SlerpUnclamped(Quat from, Quat to, float t) { return Normalized(glm::slerp(from, to, t)); }

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // With 90 degrees to go and a limit of 30, `t` is 1/3. The zero test prevents a division by
    // zero when the limit is negative.
    return angle <= maxDegrees || angle == 0 ? to : SlerpUnclamped(from, to, maxDegrees / angle);
}
