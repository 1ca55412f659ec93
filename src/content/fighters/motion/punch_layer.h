#pragma once

#include "engine/animation/animator_controller.h"

namespace dustup {

enum class Footing { Ground, Air };

/// Right and left punches in turn, aimed at the distance in `BodyLanguage::kReach`. It starts with no weight.
AnimationLayer PunchLayer(Footing footing);

}  // namespace dustup
