#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <numbers>

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Radians(float degrees) { return degrees * (Pi / 180); }
constexpr float Degrees(float radians) { return radians * (180 / Pi); }

/// Tests the lower bound first, so `lower` may exceed `upper`.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> lower, std::type_identity_t<T> upper) {
    if (value < lower) return lower;
    return value > upper ? upper : value;
}

constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// 1 for zero and above, else -1.
constexpr float Sign(float value) { return value >= 0 ? 1.0f : -1.0f; }

template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// Clamps `t` to 0..1. Serves vectors and colours too.
template <class T>
    requires(!std::is_arithmetic_v<T>)
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

constexpr float Lerp(float from, float to, float t) { return LerpUnclamped(from, to, Clamp01(t)); }

/// Where `value` lies between the two, clamped to 0..1; 0 when they are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float SmoothStep(float from, float to, float t);
float MoveTowards(float current, float target, float maxStep);

/// Equal to about six significant digits.
bool Approximately(float a, float b);

/// Halves go to the even neighbour.
float Round(float value);

/// The conversions saturate, and give 0 for NaN.
int TruncateToInt(float value);
int RoundToInt(float value);
int FloorToInt(float value);
int CeilToInt(float value);

/// Wraps `value` into 0..length.
float Repeat(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one angle to the other, in -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
