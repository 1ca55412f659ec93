#pragma once

#include "content/maps/kit/arena.h"

namespace dustup {

struct TrollPlan {
    Bounds ground;  ///< It notices whoever enters this, and the camera draws back while the player is inside.
    Vec3 firstStation;
    Vec3 secondStation;
};

/// The one-eyed giant. It sees only the fighters that carry an `AiDangerDetector`.
void AddTroll(Arena& arena, const TrollPlan& plan);

}  // namespace dustup
