#pragma once

#include <array>
#include <vector>

#include "engine/animation/pose.h"

namespace dustup {

/// Bones that hinge on each other. At rest none is rotated.
struct Skeleton {
    static constexpr int kNoParent = -1;

    struct Link {
        int parent = kNoParent;  ///< Comes earlier in the list.
        Vec3 joint{};            ///< The point it turns about, in the model's space at rest.
        Vec3 center{};
    };

    /// The centre and rotation of each bone in the model's space.
    using Placement = std::array<Transform, Pose::kMaxBones>;

    std::vector<Link> links;

    Placement Place(const Pose& pose) const;
    /// The pose that comes closest to a placement: its rotations, and the position of its root.
    Pose PoseOf(const Placement& placement) const;
};

}  // namespace dustup
