#pragma once

#include <functional>

#include "engine/graphics/bitmap.h"

namespace dustup {

class Scene;

/// A picture of the scene that `build` fills, through the last `Camera` in it. The scene never warms up or
/// wakes. Without an `Atmosphere` the background is see-through; before the renderer's first frame the whole
/// picture is.
Bitmap TakePhoto(glm::ivec2 size, const std::function<void(Scene&)>& build);

}  // namespace dustup
