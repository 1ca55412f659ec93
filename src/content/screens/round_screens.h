#pragma once

namespace dustup {

class Scene;

/// All that a map shows besides itself: the home screen, the HUD, the joystick and the revive offer.
/// Each bot that is in the scene by then gets a pointer.
void AddRoundScreens(Scene& scene);

}  // namespace dustup
