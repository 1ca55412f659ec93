#pragma once

#include "content/boot.h"
#include "engine/scene/scene.h"

namespace dustup {

/// The managers that last the whole run, behind the title.
void BuildBootScene(Scene& scene, const BootOptions& options);

}  // namespace dustup
