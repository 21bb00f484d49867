/*
 * Merges, tests and moves axis-aligned boxes. The infinite corners of an empty box let Encapsulate
 * work without a special case, while Raycast and Transformed return early for it.
 */
#include "engine/math/Bounds.h"

#include <algorithm>

void Bounds::Encapsulate(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
}

bool Bounds::Intersects(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
}

std::optional<float> Bounds::Raycast(const Ray& ray) const {
    if (IsEmpty()) return std::nullopt;
    // Starting at 0 rules out boxes behind the origin and gives 0 from inside.
    float enter = 0, exit = Infinity;
    for (int axis = 0; axis < 3; ++axis) {
        const float toMin = min[axis] - ray.origin[axis], toMax = max[axis] - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed == 0) {
            // A ray parallel to these faces hits only if it starts between them; dividing could
            // give NaN.
            if (toMin > 0 || toMax < 0) return std::nullopt;
            continue;
        }
        enter = std::max(enter, std::min(toMin / speed, toMax / speed));
        exit = std::min(exit, std::max(toMin / speed, toMax / speed));
    }
    return enter <= exit ? std::optional(enter) : std::nullopt;
}

Bounds Bounds::Transformed(const Mat4& matrix) const {
    if (IsEmpty()) return *this;
    // Absolute axes add up each side's reach: a 2x2x2 box turned 45 degrees about y becomes 2.83
    // wide.
    const Mat3 reach(glm::abs(Vec3(matrix[0])), glm::abs(Vec3(matrix[1])), glm::abs(Vec3(matrix[2])));
    return FromCenter(TransformPoint(matrix, Center()), reach * Size());
}
