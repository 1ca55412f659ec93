#pragma once

#include "engine/scene/scene.h"

namespace dustup {

class UIManager;

/// The bots' portraits and pointers and the flight of a won key, hidden until the round begins.
void AddHud(Scene& scene, UIManager& manager);

}  // namespace dustup
