#pragma once

#include "engine/scene/scene.h"

namespace dustup {

/// The offer's canvas, hidden. It hides `hud` while it is open.
GameObject& AddReviveOffer(Scene& scene, GameObject& hud);

}  // namespace dustup
