/*
 * Pairs an origin with a direction that the constructor normalises, so GetPoint's `distance` is a
 * true length.
 */
#pragma once

#include "engine/math/Vector.h"

struct Ray {
    Ray() = default;
    Ray(Vec3 origin, Vec3 direction) : origin(origin), direction(Normalized(direction)) {}

    Vec3 GetPoint(float distance) const { return origin + direction * distance; }

    Vec3 origin;
    Vec3 direction;  ///< Unit length, or zero.
};
