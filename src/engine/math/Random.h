#pragma once

#include <cstdint>

#include "engine/math/Vector.h"

/// A seeded generator (SplitMix64) that draws the same numbers on every machine.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed = 0) : state(seed) {}

    std::uint64_t Bits();
    /// 0 to 1, both included.
    float Value();
    /// Both ends included.
    float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }
    /// `max` excluded; `min` when the range is empty.
    int Range(int min, int max);
    /// An index into a list of `count` items; 0 when there are none.
    std::size_t Index(std::size_t count) { return count == 0 ? 0 : Bits() % count; }

    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    Vec3 OnUnitSphere();

private:
    std::uint64_t state;
};

/// The game's shared source, seeded when a run starts. Main thread only.
namespace Random {

RandomSource& Source();

inline float Value() { return Source().Value(); }
inline float Range(float min, float max) { return Source().Range(min, max); }
inline int Range(int min, int max) { return Source().Range(min, max); }
inline std::size_t Index(std::size_t count) { return Source().Index(count); }
inline Vec2 InsideUnitCircle() { return Source().InsideUnitCircle(); }
inline Vec3 InsideUnitSphere() { return Source().InsideUnitSphere(); }
inline Vec3 OnUnitSphere() { return Source().OnUnitSphere(); }

}  // namespace Random
