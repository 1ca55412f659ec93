#pragma once

#include "engine/animation/animator_controller.h"

namespace dustup {

/// How a fighter shows off in a menu. The layer is silent until it is given a weight.
AnimationLayer ShowLayer();

namespace show_layer {

inline constexpr int kIndex = 5;
inline constexpr AnimationId kPresenting =
    "Presenting";                               ///< It holds its right fist out, at `kOfferingFist`.
inline constexpr AnimationId kCheer = "Cheer";  ///< A trigger.
inline constexpr Vec3 kOfferingFist{2.05f, 3.05f, 0.45f};

}  // namespace show_layer

}  // namespace dustup
