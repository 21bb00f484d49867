#pragma once

// `Utils` is spread over this folder by subject. This header has what nearly everything needs: routines and numbers.
// The rest is in GeometryUtils.h, ScreenUtils.h, ListUtils.h, CurveUtils.h and SceneUtils.h.

#include <functional>
#include <optional>

#include "engine/animation/AnimatorId.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/routines/TimedRoutine.h"

class Animator;

namespace Quobbin::Utils {

inline constexpr bool EditorIsClosing = false;

// Routines, in game time. They end with the component that starts them, so their lambdas may capture it.

/// With no time to wait, `action` runs inside the start call.
TimedRoutine DoAfter(float time, std::function<void()> action);
TimedRoutine DoNextFrame(std::function<void()> action);
/// Calls `repeatAction` once a frame with the fraction gone, from 0 to exactly 1.
TimedRoutine DoActionForDuration(float duration, std::function<void(float)> repeatAction,
                                 std::function<void()> completionAction = nullptr);
/// Ends without the call with 1 as soon as `condition` is false, and does nothing for no duration.
TimedRoutine DoActionForDurationWhileTrue(float duration, std::function<void(float)> repeatAction,
                                          std::function<bool()> condition);
TimedRoutine ResetTrigger(Ref<Animator> animator, AnimatorId trigger, float delay);

/// In [0, modulo) for a positive modulo.
int Mod(int value, int modulo);
float Mod(float value, float modulo);
inline Vec2 Abs(Vec2 vector) { return glm::abs(vector); }
Vec2 Polar(float length, float angleInRadians);
inline float Normalize(float value, float min, float max) { return (Clamp(value, min, max) - min) / (max - min); }
/// Not clamped.
float RemapValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax);
/// Wraps into 0..length. A negative multiple of the length gives the length.
float Loop(float t, float length);
inline bool Approximately(float a, float b, float precision) { return std::abs(a - b) < precision; }

inline float CalculateFallDuration(float fallHeight, float g) { return std::sqrt(2 * fallHeight / g); }
inline float CalculateUpwardDistanceTravelled(float upwardForce, float g) {
    return upwardForce * upwardForce / (2 * g);
}
inline float CalculateFallDistanceAtTime(float time, float g) { return time * g * time * 0.5f; }

/// The components to replace or add to: `With(position, {.y = 0})`.
struct SomeAxes {
    std::optional<float> x, y, z;
};
Vec3 With(Vec3 vector, SomeAxes axes);

/// 0 for anything but a digit or a capital A to F.
float HexToFloat(char hexChar);
/// From six digits without a '#'. Throws for fewer.
void SetHexColor(Color& color, std::string_view hex);
Color ColorFromHex(std::string_view hexString);

/// One frame of a turn that eases to its target. `currentVelocity` is in degrees a second, kept by the caller.
/// With no turn left to speak of it gives the current rotation, or with `forcePrecise` the target.
Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime,
                        bool forcePrecise = false);
Quat SmoothDampRotationUnclamped(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime);
/// The share of such a turn that falls to this frame; none, and the velocity zeroed, when there is no turn left.
std::optional<float> SmoothTurnFraction(Quat currentRotation, Quat targetRotation, float& currentVelocity,
                                        float smoothTime);

}  // namespace Quobbin::Utils

namespace Utils = Quobbin::Utils;
