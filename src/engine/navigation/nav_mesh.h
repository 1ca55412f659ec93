#pragma once

#include <memory>
#include <optional>
#include <span>

#include "engine/base/math.h"
#include "engine/navigation/nav_path.h"

namespace dustup {

/// The walker that a mesh is baked for. The defaults fit a fighter.
struct NavBakeSettings {
    float agentRadius = 1;  ///< The mesh keeps this far from every wall and edge.
    float agentHeight = 4;
    float stepHeight = 0.4f;
    float maxSlopeDegrees = 40;
    float cellSize = 0.25f;
};

/// Where one can walk. These three calls are all that the engine asks of a navigation library.
class NavMesh {
public:
    /// `triangles` holds three world points for each, wound so that `Cross(b - a, c - a)` points outwards.
    /// Null when nothing is walkable.
    static std::unique_ptr<NavMesh> Bake(std::span<const Vec3> triangles, const NavBakeSettings& settings);

    virtual ~NavMesh() = default;

    /// The point of the mesh nearest to `point`, if one lies within `reach` on each axis.
    virtual std::optional<Vec3> NearestPoint(Vec3 point, Vec3 reach) const = 0;

    /// The shortest walk between two points of the mesh, as `NearestPoint` gives them.
    virtual NavPath FindPath(Vec3 from, Vec3 to) const = 0;
};

}  // namespace dustup
