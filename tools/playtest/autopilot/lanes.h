#pragma once

#include "engine/base/math.h"

namespace dustup {

/// Whether a passing car would strike something of that radius at `point`. Cars are too fast to dodge, so a
/// lane is as deadly empty as full.
bool IsInLane(Vec3 point, float radius);

}  // namespace dustup
