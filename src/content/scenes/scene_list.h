#pragma once

#include <vector>

#include "content/boot.h"
#include "engine/scene/scene.h"

namespace dustup {

/// Every scene by its build index: the boot scene, the 24 maps, and the menus in the order of `MenuScene`.
std::vector<SceneDefinition> ListScenes(const BootOptions& options);

}  // namespace dustup
