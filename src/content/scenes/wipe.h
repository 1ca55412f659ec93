#pragma once

#include "engine/scene/component.h"

namespace dustup {

/// The circle that closes over one scene and opens on the next, as the first child of the loader's object.
void AddWipe(GameObject& loader);

}  // namespace dustup
