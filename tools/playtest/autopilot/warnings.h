#pragma once

#include <vector>

#include "engine/base/math.h"

namespace dustup {

/// The middles of the warning marks and of the rings round loose, lit bombs that `point` lies in or beside.
std::vector<Vec3> WarningsAround(Vec3 point);

}  // namespace dustup
