#pragma once

#include "content/maps/kit/pieces.h"

namespace dustup {

class AiBaloon;

/// Tells the bots who stands on a round platform, the `index`th of a chain, whose top is at `center`.
AiBaloon& AddPlatformVolume(GameObject& parent, int index, Vec3 center, float radius);

}  // namespace dustup
