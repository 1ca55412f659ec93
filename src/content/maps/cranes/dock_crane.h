#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

/// The part of a crane that stays put: a tower on a caisson, which stands in water `depth` below the origin.
Model CranePedestal(float depth);

/// The part that slews, about the origin. It faces -z, and its hook hangs over the point `reach` that way.
Model CraneJib(float reach);

/// The hook, and its chains to the corners of a load whose top is `size` across, about the origin.
Model Sling(Vec2 size);

}  // namespace dustup
