/*
 * Prints glm vectors and rotations readably in failed expectations, and matches either kind within
 * a tolerance.
 */
#pragma once

#include <ostream>

#include <gmock/gmock.h>

#include "engine/math/Quaternion.h"

namespace glm {

template <length_t Count, class T>
void PrintTo(const vec<Count, T>& vector, std::ostream* out) {
    for (length_t i = 0; i < Count; ++i) *out << (i == 0 ? "(" : ", ") << vector[i];
    *out << ")";
}

// Shown as Euler angles, because four quaternion components say little in a failure message.
inline void PrintTo(const quat& rotation, std::ostream* out) { PrintTo(ToEuler(rotation), out); }

}  // namespace glm

/// For vectors `tolerance` is a distance; for rotations, degrees.
MATCHER_P2(IsNear, expected, tolerance, "") {
    // Chosen at compile time: a pair of types without a `Distance` is compared by `Angle`.
    if constexpr (requires { Distance(arg, expected); }) {
        return Distance(arg, expected) <= tolerance;
    } else {
        return Angle(arg, expected) <= tolerance;
    }
}

template <class T>
auto IsNear(T expected) {
    return IsNear(expected, 2e-3f);
}
