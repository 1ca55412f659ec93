#pragma once

#include <array>

#include "engine/base/transform.h"

namespace dustup {

/// Everything an animation drives at one instant.
struct Pose {
    static constexpr int kMaxBones = 20;
    static constexpr int kMaxValues = 4;

    /// How far each bone is from its rest, in its parent's space. The identity leaves it at rest.
    std::array<Transform, kMaxBones> bones{};
    /// Plain numbers for whatever else is bound: an opacity, a radius, a height.
    std::array<float, kMaxValues> values{};
};

/// `from` at 0, `to` at 1.
Pose Blend(const Pose& from, const Pose& to, float weight);

}  // namespace dustup
