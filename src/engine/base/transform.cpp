#include "engine/base/transform.h"

namespace dustup {
namespace {

/// Undoes a scale. An axis scaled to nothing cannot be undone, and is left as it is.
Vec3 Unscaled(Vec3 v, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        if (scale[axis] != 0) v[axis] /= scale[axis];
    }
    return v;
}

}  // namespace

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    return Unscaled(Inverse(rotation) * (worldPoint - position), scale);
}

Transform Transform::ToLocal(const Transform& world) const {
    return {ToLocal(world.position), Inverse(rotation) * world.rotation, Unscaled(world.scale, scale)};
}

Mat4 Transform::Matrix() const {
    const Mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0),
            Vec4(position, 1)};
}

}  // namespace dustup
