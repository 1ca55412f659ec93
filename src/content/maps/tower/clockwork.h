#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

/// A level clock face about the origin, to fight on. Its hands go round.
void AddDial(Arena& arena, float radius);

/// An arch with a swinging bell in it, between two turning wheels. It is 13 wide and faces -z.
void AddBelfry(Arena& arena, Vec3 position);

/// An upright clock face that looks towards -z.
Model WallClockFace(float radius);

}  // namespace dustup
