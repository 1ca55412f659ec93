#pragma once

#include <span>
#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// A jump pad, as a way from one place to another.
struct Leap {
    Vec3 from;
    Vec3 to;
};

/// The footholds, a stride apart, of a careful walk from `start` to `goal`, or to as near it as one can get.
/// A walk that takes a leap ends on its pad.
std::vector<Vec3> PlanRoute(Vec3 start, Vec3 goal, std::span<const Leap> leaps);

}  // namespace dustup
