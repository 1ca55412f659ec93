#pragma once

#include "content/screens/kit/basics.h"

namespace dustup {

/// How to move, grab and throw, in three pictures side by side: 964 x 320, for a cream panel.
void AddLessons(kit::Under parent, const Place& place);

/// The home screen's card with those lessons, for a newcomer.
GameObject& AddTutorialCanvas(Scene& scene);

/// A hand that shows a newcomer how to work the joystick.
void AddSteeringHint(kit::Under joystickPanel);

}  // namespace dustup
