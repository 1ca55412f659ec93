#pragma once

#include "engine/scene/scene.h"

namespace dustup {

/// Stands in for a scene that is not built yet: it says so, and leads back to the next map.
void BuildClosedScene(Scene& scene);

}  // namespace dustup
