#pragma once

#include <LinearMath/btTransform.h>

#include "engine/base/math.h"

// Bullet's mathematics has no handedness of its own, so nothing is mirrored on the way in or out.

namespace dustup {

inline btVector3 ToBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline Vec3 FromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

inline btTransform ToBullet(Vec3 position, Quat rotation) {
    return btTransform(btQuaternion(rotation.x, rotation.y, rotation.z, rotation.w), ToBullet(position));
}

}  // namespace dustup
