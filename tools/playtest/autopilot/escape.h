#pragma once

#include <span>

#include "engine/base/math.h"

namespace dustup {

/// The way to run from `chasers`: not past them, and not into a corner. All else being equal it keeps to
/// `heading`. Zero if there is nowhere to go.
Vec3 FindEscape(Vec3 from, Vec3 heading, std::span<const Vec3> chasers);

}  // namespace dustup
