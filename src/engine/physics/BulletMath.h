/*
 * Converts vectors and rotations between the engine's types and Bullet's.
 */
#pragma once

// For this folder's .cpp files only.

#include <LinearMath/btTransform.h>

#include "engine/math/Quaternion.h"

namespace Detail {

inline btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    // Bullet's constructor takes w last.
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

inline Vec3 FromBullet(const btVector3& vector) { return {vector.x(), vector.y(), vector.z()}; }

inline Quat FromBullet(const btQuaternion& rotation) {
    // The engine's quaternion takes w first, so the order differs from that in ToBullet.
    return {rotation.w(), rotation.x(), rotation.y(), rotation.z()};
}

}  // namespace Detail
