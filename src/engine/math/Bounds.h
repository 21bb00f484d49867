#pragma once

#include <optional>

#include "engine/math/Matrix.h"
#include "engine/math/Ray.h"

/// An axis-aligned box. `Bounds{}` is the single point at the origin.
struct Bounds {
    static Bounds FromCenter(Vec3 center, Vec3 size) { return {center - size / 2.0f, center + size / 2.0f}; }
    /// Holds nothing until something is encapsulated.
    static Bounds Empty() { return {Vec3(Infinity), Vec3(-Infinity)}; }

    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) / 2.0f; }
    Vec3 Size() const { return max - min; }
    Vec3 Extents() const { return Size() / 2.0f; }

    void Encapsulate(Vec3 point) { Encapsulate(Bounds{point, point}); }
    void Encapsulate(const Bounds& other);

    bool Contains(Vec3 point) const { return Intersects({point, point}); }
    bool Intersects(const Bounds& other) const;
    Vec3 ClosestPoint(Vec3 point) const { return glm::clamp(point, min, max); }
    /// The distance at which the ray enters; 0 when it starts inside.
    std::optional<float> Raycast(const Ray& ray) const;
    /// The box round this one after `matrix` has moved it.
    Bounds Transformed(const Mat4& matrix) const;

    bool operator==(const Bounds&) const = default;

    Vec3 min;
    Vec3 max;
};
