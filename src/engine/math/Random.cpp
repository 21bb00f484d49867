/*
 * Derives floats, integers and points from one 64-bit state. Each call to Bits advances that
 * state, so the order and number of draws decide what follows; an empty integer range draws
 * nothing.
 */
#include "engine/math/Random.h"

std::uint64_t RandomSource::Bits() {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

float RandomSource::Value() {
    constexpr std::uint64_t Largest = (1 << 24) - 1;  // Every integer up to here is exact as a float.
    return static_cast<float>(Bits() & Largest) / Largest;
}

int RandomSource::Range(int min, int max) {
    if (max <= min) return min;
    // 64-bit arithmetic, since `max - min` can exceed an int.
    return static_cast<int>(min + static_cast<std::int64_t>(Index(std::int64_t{max} - min)));
}

Vec2 RandomSource::InsideUnitCircle() {
    const float angle = Range(0.0f, 2 * Pi);
    // The square root spreads points evenly by area: a quarter fall within radius 0.5.
    return Vec2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vec3 RandomSource::InsideUnitSphere() {
    // Drawn in its own statement so that the order of draws is fixed.
    const Vec3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vec3 RandomSource::OnUnitSphere() {
    // Bands of equal height on a sphere have equal area, so a uniform height covers it evenly.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

RandomSource& Random::Source() {
    static RandomSource source;
    return source;
}
