#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// Trees cheap enough to be planted by the hundred. Each stands on the origin, about `height` tall.

/// A ball on a stick.
Model FarTree(float height);
/// Three tiers, each lighter than the one below.
Model Fir(float height, Pigment needles = 0x2F9C7C);
Model SnowyFir(float height);

}  // namespace dustup
