#pragma once

#include "engine/graphics/sprite.h"

namespace dustup {

/// A picture of a map from above, without its fighters. It is taken when it is first shown.
SpritePtr MapPreview(int map, glm::ivec2 size = {512, 512});

}  // namespace dustup
