/*
 * Eases, compares, rounds and wraps floats. The integer conversions all end in TruncateToInt, and
 * the angle functions rest on Repeat.
 */
#include "engine/math/Scalar.h"

#include <algorithm>

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float current, float target, float maxStep) {
    if (std::abs(target - current) <= maxStep) return target;
    return current + Sign(target - current) * maxStep;
}

bool Approximately(float a, float b) {
    // This floor lets zero equal zero, as the comparison is strict and the relative tolerance
    // would be 0.
    constexpr float Smallest = 8 * std::numeric_limits<float>::denorm_min();
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), Smallest);
}

float Round(float value) { return std::nearbyint(value); }

int TruncateToInt(float value) {
    if (std::isnan(value)) return 0;
    // Clamps as double because the largest int has no exact float; it would round up out of range.
    return static_cast<int>(Clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int RoundToInt(float value) { return TruncateToInt(Round(value)); }

int FloorToInt(float value) { return TruncateToInt(std::floor(value)); }

int CeilToInt(float value) { return TruncateToInt(std::ceil(value)); }

// Flooring also wraps negatives: -90 over 360 gives 270. The clamp catches rounding.
float Repeat(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

// For 3 over a length of 2, Repeat gives 3 and the result is 2 - |3 - 2| = 1.
float PingPong(float value, float length) { return length - std::abs(Repeat(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10, -340 wraps to 20; from 10 to 350, 340 becomes -20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }
