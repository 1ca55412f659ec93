#pragma once

#include <span>

#include "engine/base/math.h"

namespace dustup {

/// Three vectors for each `Pattern`, as `patterns.glsl` reads them.
std::span<const Vec4> PatternTable();

}  // namespace dustup
