#pragma once

#include "engine/base/math.h"

namespace dustup {

/// Where something is: scaled, then rotated, then moved.
struct Transform {
    Vec3 position = kZero;
    Quat rotation = kNoRotation;
    Vec3 scale = kOne;

    Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * (scale * localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// The transform that, as a child of this one, comes out as `world`.
    Transform ToLocal(const Transform& world) const;

    Mat4 Matrix() const;
};

/// `child` placed in `parent`. Scales multiply axis by axis, so there is never any shear.
inline Transform operator*(const Transform& parent, const Transform& child) {
    return {parent.ToWorld(child.position), parent.rotation * child.rotation, parent.scale * child.scale};
}

}  // namespace dustup
