#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/bounds.h"
#include "engine/base/math.h"

namespace dustup {

/// The closed surface on which a distance field is zero, with one point for each grid cell that it passes
/// through.
struct SurfaceNet {
    using Field = std::function<float(Vec3)>;

    /// The surface must lie within `bounds`.
    static SurfaceNet Cast(const Field& field, const Bounds& bounds, float cell);

    std::vector<Vec3> points;
    std::vector<std::uint32_t> indices;
};

}  // namespace dustup
