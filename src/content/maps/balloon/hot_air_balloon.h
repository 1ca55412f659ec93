#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// Of the flat top of a balloon that is fought on.
inline constexpr float kCrownRadius = 7.6f;

struct BalloonColors {
    Pigment cloth;
    Pigment gores;
    Pigment sash;
};

/// A balloon whose crown is solid ground at `top`. Its shoulders are too slippery to lie on.
void AddFightingBalloon(GameObject& set, Vec3 top, const BalloonColors& colors);

/// For the backdrop: about 10 across and 16 high, with its crown at the origin.
Model FarBalloon(const BalloonColors& colors);

/// The pride of the festival, as large as `FarBalloon`.
Model ChickBalloon();

}  // namespace dustup
