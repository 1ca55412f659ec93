#pragma once

#include "engine/graphics/modelling/model.h"

/// What stands about on any flat roof. Each stands on the origin with its front towards -z, where the camera
/// is.
namespace dustup {

/// 2.6 across and 1.5 high.
Model FanUnit();
/// 3.6 by 3 and 0.8 high.
Model Skylight();
/// Two vent pipes, 2.2 across and 2.4 high.
Model VentPipes();
/// A trough of round bushes, 3.2 long.
Model Planter();

}  // namespace dustup
