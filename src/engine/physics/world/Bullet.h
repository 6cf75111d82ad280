/*
 * Converts vectors and poses between the engine's math types and Bullet's.
 */
#pragma once

#include <LinearMath/btTransform.h>

#include "engine/math/Math.h"

namespace engine {

[[nodiscard]] inline btVector3 ToBullet(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

[[nodiscard]] inline btTransform ToBullet(Vec3 position, Quat rotation) {
    // Bullet takes a quaternion's scalar part last, so the order must stay x, y, z, w.
    return btTransform{btQuaternion{rotation.x, rotation.y, rotation.z, rotation.w},
                       ToBullet(position)};
}

[[nodiscard]] inline Vec3 FromBullet(const btVector3& vector) {
    return {vector.x(), vector.y(), vector.z()};
}

} // namespace engine
