#pragma once

#include "content/maps/kit/pieces.h"

/// What stands about a street court. Each stands on the origin with its front towards -z.
namespace dustup {

/// A brick wall with a painted sunset, stars and bubbles on it.
Model MuralWall(float width, float height);
/// 4.2 long.
Model ParkBench();
/// 2.2 long.
Model Boombox();
/// 1.6 high.
Model Hydrant();
/// 7 high, with its lamp hanging towards -z.
Model StreetLamp();
/// 3 by 6, with its nose towards -z.
Model ParkedCar(Pigment paint);

}  // namespace dustup
