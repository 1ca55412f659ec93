#pragma once

#include "engine/graphics/sprite.h"

namespace dustup {

/// A square photograph of a map from above. The map is built for it when it is first shown.
SpritePtr MapPicture(int map);

}  // namespace dustup
