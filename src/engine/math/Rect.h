#pragma once

#include "engine/math/Vector.h"

/// A rectangle by its bottom-left corner and its size.
struct Rect {
    static Rect FromCorners(Vec2 min, Vec2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vec2 Min() const { return {x, y}; }
    Vec2 Max() const { return {x + width, y + height}; }
    Vec2 Size() const { return {width, height}; }
    Vec2 Center() const { return Min() + Size() / 2.0f; }

    /// The left and bottom edges are inside; the right and top are not.
    bool Contains(Vec2 point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    bool Overlaps(const Rect& other) const {
        return other.Max().x > x && other.x < Max().x && other.Max().y > y && other.y < Max().y;
    }

    bool operator==(const Rect&) const = default;

    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
};
