#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

inline constexpr Vec3 kGoalSize{8.4f, 4, 3.2f};

/// A goal that takes whoever crosses its line out of the round. At yaw 0 its net lies towards +z of `line`.
void AddGoal(Arena& arena, Spot line);

}  // namespace dustup
