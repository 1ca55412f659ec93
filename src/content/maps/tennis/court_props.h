#pragma once

#include "content/maps/kit/pieces.h"

/// What belongs to a tennis court. Each stands on the origin with its front towards -z.
namespace dustup {

/// 2 across and 6 high with its parasol.
Model UmpireChair();
/// A wire basket heaped with balls, 1.6 across.
Model BallBasket();
/// Centred on the origin.
Model TennisBall(float radius);
/// A monument 9 high. Its strings are apart, for a veil.
Model GiantRacket();
Model GiantRacketStrings();
/// 14 long, with its nose towards +x. It is a backdrop.
Model Blimp();

}  // namespace dustup
