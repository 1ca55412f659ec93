#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// The home screen's card that tells a newcomer how to move, grab and throw.
GameObject& AddTutorialCanvas(Scene& scene);

/// A hand that shows a newcomer how to work the joystick.
void AddSteeringHint(kit::Under joystickPanel);

}  // namespace dustup
