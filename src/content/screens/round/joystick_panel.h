#pragma once

#include "engine/scene/scene.h"

namespace dustup {

/// A canvas whose one child is the joystick, which a finger can take anywhere on the screen.
GameObject& AddJoystickPanel(Scene& scene);

}  // namespace dustup
