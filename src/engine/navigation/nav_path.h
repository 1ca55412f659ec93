#pragma once

#include <array>
#include <span>

#include "engine/base/math.h"

namespace dustup {

enum class NavPathStatus {
    Complete,  ///< It ends at the goal.
    Partial,   ///< It ends as near to the goal as one can walk.
    Invalid,   ///< There is no mesh where it would start or end.
};

/// A walk over the navigation mesh in straight legs. A plain value that never allocates.
struct NavPath {
    static constexpr size_t kMaxCorners = 64;

    NavPathStatus status = NavPathStatus::Invalid;
    std::array<Vec3, kMaxCorners> corners{};
    size_t cornerCount = 0;

    /// From the start to the end, both included. Empty for an invalid path.
    std::span<const Vec3> Corners() const { return {corners.data(), cornerCount}; }

    float Length() const {
        float length = 0;
        for (size_t i = 1; i < cornerCount; ++i) length += Distance(corners[i - 1], corners[i]);
        return length;
    }
};

}  // namespace dustup
