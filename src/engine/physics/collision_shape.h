#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// A convex solid with its place, in world units.
struct CollisionShape {
    /// Capsules and cylinders stand along their own y axis.
    enum class Kind { Box, Sphere, Capsule, Cylinder, Hull };

    Kind kind = Kind::Box;
    Vec3 halfSize;  ///< Of the box around it, in its own axes.
    Vec3 center;
    Quat rotation;
    std::span<const Vec3> corners;  ///< A hull's, as fractions of `halfSize`.

    /// The moments of inertia about its own axes, for a mass of 1. Only a sphere is not taken for its box.
    Vec3 UnitInertia() const;

    /// Appends its surface, three points a triangle, wound so that `Cross(b - a, c - a)` points outwards.
    void AppendTriangles(std::vector<Vec3>& triangles) const;
};

}  // namespace dustup
