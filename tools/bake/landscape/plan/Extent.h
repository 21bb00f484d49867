#pragma once

#include <vector>

#include "engine/math/Vector.h"

namespace Bake::Landscape {

/// A point of the map is (x, z).
inline Vec2 OnMap(Vec3 point) { return {point.x, point.z}; }
inline Vec3 AtHeight(Vec2 point, float y) { return {point.x, y, point.y}; }

/// 0 at `from`, 1 at `to`, and level at both.
inline float Fade(float from, float to, float value) { return SmoothStep(0, 1, InverseLerp(from, to, value)); }

/// The rectangle that a landscape covers. Its sides are whole tiles.
struct Extent {
    static constexpr float TileSize = 8;
    static constexpr float LoopSegmentLength = 40;

    float Length() const { return right - left; }
    /// The shifts along x at which a feature appears. In a loop, what sticks out of one end comes in at the other.
    std::vector<float> Repeats() const { return isLoop ? std::vector{-Length(), 0.0f, Length()} : std::vector{0.0f}; }
    float Wrap(float x) const { return isLoop ? left + Repeat(x - left, Length()) : x; }

    /// A smooth pattern from 0 to 1 with patches some ten units across, which a loop's ends share.
    float Pattern(Vec2 point) const;

    float left = 0;
    float right = 0;
    float front = -16;
    float back = 112;
    bool isLoop = false;
};

}  // namespace Bake::Landscape
