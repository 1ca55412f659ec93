#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

struct StandPlan {
    Spot front;  ///< The middle of the first row. At yaw 0 the rows rise towards +z.
    float length = 20;
    int rows = 5;
    Pigment team = 0xFF5C7A;
};

/// Tiers of fans who bounce in their seats. It has no colliders: the crowd swallows whoever lands in it.
void AddStands(Arena& arena, std::initializer_list<StandPlan> stands);

}  // namespace dustup
