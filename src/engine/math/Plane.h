#pragma once

#include <optional>

#include "engine/math/Ray.h"

/// The points p for which `Dot(normal, p) + distance` is zero.
struct Plane {
    Plane() = default;
    Plane(Vec3 normal, Vec3 point) : normal(Normalized(normal)), distance(-Dot(this->normal, point)) {}
    Plane(Vec3 a, Vec3 b, Vec3 c) : Plane(Cross(b - a, c - a), a) {}

    float SignedDistance(Vec3 point) const { return Dot(normal, point) + distance; }
    Vec3 ClosestPoint(Vec3 point) const { return point - normal * SignedDistance(point); }

    /// How far ahead of its origin the ray meets the plane, if it does.
    std::optional<float> Raycast(const Ray& ray) const {
        const float approach = Dot(ray.direction, normal);
        if (Approximately(approach, 0)) return std::nullopt;
        const float along = -SignedDistance(ray.origin) / approach;
        return along > 0 ? std::optional(along) : std::nullopt;
    }

    Vec3 normal;
    float distance = 0;
};
