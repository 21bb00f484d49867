/*
 * Runs delayed and per-frame actions as coroutines, and works on numbers, vectors, colours and
 * rotations. ColorFromHex goes through SetHexColor to HexToFloat. Both damped rotations ask
 * SmoothTurnFraction what share of the turn belongs to this frame and blend by it. The speed
 * between frames lives in the caller's `currentVelocity`, so each turn needs a variable of its
 * own.
 */
#include "core/utils/Utils.h"

#include "engine/animation/Animator.h"
#include "engine/base/Strings.h"
#include "engine/math/SmoothDamp.h"

namespace Quobbin::Utils {

// The parameters are taken by value because the coroutine still needs them after it has been
// suspended.
TimedRoutine DoAfter(float time, std::function<void()> action) {
    if (time > 0) co_await Seconds(time);
    if (action) action();
}

TimedRoutine DoNextFrame(std::function<void()> action) {
    co_await NextFrame();
    if (action) action();
}

TimedRoutine DoActionForDuration(float duration, std::function<void(float)> repeatAction,
                                 std::function<void()> completionAction) {
    // With a duration of 1 and frames of 0.25 the loop passes 0, 0.25, 0.5 and 0.75, and the call
    // below adds the 1. A duration of 0 skips the loop, and so the division.
    for (float timer = 0; timer < duration; timer += Time::DeltaTime()) {
        repeatAction(timer / duration);
        co_await NextFrame();
    }
    repeatAction(1);
    if (completionAction) completionAction();
}

TimedRoutine DoActionForDurationWhileTrue(float duration, std::function<void(float)> repeatAction,
                                          std::function<bool()> condition) {
    if (duration <= 0 || !condition()) co_return;
    for (float timer = 0; timer < duration && condition(); timer += Time::DeltaTime()) {
        repeatAction(timer / duration);
        co_await NextFrame();
    }
    // Asked again because the loop also ends when the condition fails.
    if (condition()) repeatAction(1);
}

TimedRoutine ResetTrigger(Ref<Animator> animator, AnimatorId trigger, float delay) {
    return DoAfter(delay, [=] {
        // Tested when the delay is over, not when the routine is made.
        if (animator) animator->ResetTrigger(trigger);
    });
}

int Mod(int value, int modulo) {
    if (modulo == 0) throw std::domain_error("Mod by zero");
    // In 64 bits the sum cannot overflow for a large modulo. Adding the modulo lifts a negative
    // remainder: -7 by 3 gives -1, then 2.
    const std::int64_t wide = modulo;
    return static_cast<int>((value % wide + wide) % wide);
}

float Mod(float value, float modulo) { return std::fmod(std::fmod(value, modulo) + modulo, modulo); }

Vec2 Polar(float length, float angleInRadians) {
    return Vec2(std::cos(angleInRadians), std::sin(angleInRadians)) * length;
}

float RemapValue(float oldValue, float oldMin, float oldMax, float newMin, float newMax) {
    return (oldValue - oldMin) * (newMax - newMin) / (oldMax - oldMin) + newMin;
}

float Loop(float t, float length) { return t >= 0 ? Repeat(t, length) : length - Repeat(-t, length); }

Vec3 With(Vec3 vector, SomeAxes axes) {
    return {axes.x.value_or(vector.x), axes.y.value_or(vector.y), axes.z.value_or(vector.z)};
}

float HexToFloat(char hexChar) {
    const std::size_t value = std::string_view("0123456789ABCDEF").find(hexChar);
    return value == std::string_view::npos ? 0 : static_cast<float>(value);
}

void SetHexColor(Color& color, std::string_view hex) {
    const std::string digits = Strings::ToUpper(hex);
    const auto channel = [&](std::size_t at) {
        return (16 * HexToFloat(digits.at(at)) + HexToFloat(digits.at(at + 1))) / 255;
    };
    // All three channels are read before the assignment, so a throw leaves `color` as it was. "80"
    // gives 128 / 255.
    color = {channel(0), channel(2), channel(4), 1};
}

Color ColorFromHex(std::string_view hexString) {
    Color color;
    SetHexColor(color, hexString);
    return color;
}

std::optional<float> SmoothTurnFraction(Quat currentRotation, Quat targetRotation, float& currentVelocity,
                                        float smoothTime) {
    constexpr float Aligned = 0.999999f, WidestTurn = 179;
    // A quaternion and its negative are the same rotation, hence the absolute value. Rounding can
    // push the dot product past 1, where acos gives NaN.
    const float alignment = std::min(std::abs(Dot(currentRotation, targetRotation)), 1.0f);
    const float angle = std::min(Degrees(2 * std::acos(alignment)), WidestTurn);
    if (alignment > Aligned || !(angle > 0)) {
        currentVelocity = 0;
        return std::nullopt;
    }
    // SmoothDamp returns the angle still left: 81 of 90 degrees makes the share 0.1.
    return 1 - SmoothDamp(angle, 0, currentVelocity, smoothTime, Time::DeltaTime()) / angle;
}

Quat SmoothDampRotation(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime,
                        bool forcePrecise) {
    const auto fraction = SmoothTurnFraction(currentRotation, targetRotation, currentVelocity, smoothTime);
    if (fraction) return Lerp(currentRotation, targetRotation, *fraction);
    return forcePrecise ? targetRotation : currentRotation;
}

Quat SmoothDampRotationUnclamped(Quat currentRotation, Quat targetRotation, float& currentVelocity, float smoothTime) {
    const auto fraction = SmoothTurnFraction(currentRotation, targetRotation, currentVelocity, smoothTime);
    return fraction ? SlerpUnclamped(currentRotation, targetRotation, *fraction) : targetRotation;
}

}  // namespace Quobbin::Utils
